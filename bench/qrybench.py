"""qrybench against the sqlite3 shell on the same data."""
import os
import subprocess
import sys
from pathlib import Path

from harness import Ratio, best, run, scratch_machine, seconds

ROWS = 1_000_000
INSERTS = 100_000
MEMORY_LIMIT_MB = 32


# A child's peak memory counts what its parent held when it started it, and this process holds
# the benchmarks' data. So a small process of its own starts the command and reports its peak.
PEAK = """
import os, sys
pid = os.fork()
if pid == 0:
    quiet = os.open(os.devnull, os.O_WRONLY)
    os.dup2(quiet, 1)
    os.dup2(quiet, 2)
    os.execvp(sys.argv[1], sys.argv[1:])
_, status, usage = os.wait4(pid, 0)
print(usage.ru_maxrss if os.waitstatus_to_exitcode(status) == 0 else -1)
"""


def peak_megabytes(command, **options):
    """The peak resident memory of one run of a command."""
    kilobytes = int(run([sys.executable, "-S", "-c", PEAK, *map(str, command)], **options))
    assert kilobytes > 0, command
    return kilobytes / 1024


def database(root, environment):
    run(["vyr", "create", "db", "T"], env=environment)
    user = os.environ.get("USER") or subprocess.run(["id", "-un"], capture_output=True, text=True).stdout.strip()
    file = next(Path(root).rglob("T.db"))
    return file, f'"{user.upper()}.T"'


def measure():
    with scratch_machine() as (root, environment):
        file, table = database(root, environment)
        run(["sqlite3", file], input=f"CREATE TABLE {table} (N INTEGER, S VARCHAR(20));"
            f"WITH RECURSIVE c(n) AS (VALUES (1) UNION ALL SELECT n + 1 FROM c WHERE n < {ROWS})"
            f" INSERT INTO {table} SELECT n, printf('row %010d', n) FROM c;")
        select = Path(root, "select.sql")
        select.write_text("SELECT * FROM T;\n")
        run(["qrybench", "-d", "T", "-f", select, "-r", Path(root, "warm.out")], env=environment,
            stderr=subprocess.DEVNULL)
        ours = min(seconds(["qrybench", "-d", "T", "-f", select, "-r", Path(root, "q.out")],
                           env=environment, stderr=subprocess.DEVNULL) for _ in range(5))
        theirs = min(seconds(["sqlite3", file, f"SELECT * FROM {table};"],
                             stdout=open(Path(root, "s.out"), "w")) for _ in range(5))
        yield Ratio(f"qrybench, {ROWS:,} rows into a file, against sqlite3", ours, theirs, 1.25)
        peak = peak_megabytes(["qrybench", "-d", "T", "-f", select, "-r", Path(root, "q.out")],
                              env=environment)
        yield Ratio(f"qrybench, {ROWS:,} rows: peak memory against {MEMORY_LIMIT_MB} MB", peak,
                    MEMORY_LIMIT_MB, 1.0, "MB")

        inserts = Path(root, "insert.sql")
        inserts.write_text("".join(f"INSERT INTO T VALUES ({n}, 'i{n}');\n" for n in range(INSERTS)))
        shell = Path(root, "insert.shell")
        shell.write_text(".echo on\n.timer on\nBEGIN;\n" +
                         inserts.read_text().replace("INTO T ", f"INTO {table} ") + "COMMIT;\n")
        ours = best(lambda: seconds(["qrybench", "-d", "T", "-f", inserts, "-c", "off", "-s", "on",
                                     "-r", Path(root, "i.out")], env=environment,
                                    stderr=subprocess.DEVNULL))
        theirs = best(lambda: seconds(["sqlite3", file], stdin=open(shell)))
        yield Ratio(f"qrybench, {INSERTS:,} INSERTs, against sqlite3 with echo and timer", ours, theirs, 1.0)
        peak = peak_megabytes(["qrybench", "-d", "T", "-f", inserts, "-c", "off", "-s", "on",
                               "-r", Path(root, "i.out")], env=environment)
        yield Ratio(f"qrybench, {INSERTS:,} INSERTs: peak memory against {MEMORY_LIMIT_MB} MB", peak,
                    MEMORY_LIMIT_MB, 1.0, "MB")
