"""qrybench against the sqlite3 shell on the same data."""
import os
import shutil
import subprocess
import sys
from pathlib import Path

from harness import Ratio, best, doubling, medians, run, scratch_machine, seconds

ROWS = 1_000_000
INSERTS = 100_000
SHORT_STATEMENTS = 1_000
ONE_LINE = 20_000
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
    table = f'"{user.upper()}.T"'
    run(["sqlite3", file, f"CREATE TABLE {table} (N INTEGER, S VARCHAR(20));"])
    return file, table


def fresh(path):
    """A path for a new file: a run pays for writing its file, not for dropping the last one."""
    path.unlink(missing_ok=True)
    return path


def qrybench(root, environment, statements, options=()):
    """The time of one run of qrybench on a statement file, its results in a new file."""
    return seconds(["qrybench", "-d", "T", "-f", statements, *options, "-r", fresh(Path(root, "q.out"))],
                   env=environment, stderr=subprocess.DEVNULL)


def select_rows(root, environment, file, table):
    run(["sqlite3", file], input=f"WITH RECURSIVE c(n) AS (VALUES (1) UNION ALL SELECT n + 1 FROM c WHERE n < {ROWS})"
        f" INSERT INTO {table} SELECT n, printf('row %010d', n) FROM c;")
    select = Path(root, "select.sql")
    select.write_text("SELECT * FROM T;\n")
    qrybench(root, environment, select)  # Binds the package, and warms the file's pages.
    ours, theirs = medians(lambda: qrybench(root, environment, select),
                           lambda: seconds(["sqlite3", file, f"SELECT * FROM {table};"],
                                           stdout=open(fresh(Path(root, "s.out")), "w")))
    yield Ratio(f"qrybench, {ROWS:,} rows into a file, median of 5, against sqlite3", ours, theirs,
                1.1)
    peak = peak_megabytes(["qrybench", "-d", "T", "-f", select, "-r", Path(root, "q.out")],
                          env=environment)
    yield Ratio(f"qrybench, {ROWS:,} rows: peak memory against {MEMORY_LIMIT_MB} MB", peak,
                MEMORY_LIMIT_MB, 1.0, "MB")
    run(["sqlite3", file, f"DELETE FROM {table};"])


def many_inserts(root, environment, file, table):
    inserts = Path(root, "insert.sql")
    inserts.write_text("".join(f"INSERT INTO T VALUES ({n}, 'i{n}');\n" for n in range(INSERTS)))
    shell = Path(root, "insert.shell")
    shell.write_text(".echo on\n.timer on\nBEGIN;\n" +
                     inserts.read_text().replace("INTO T ", f"INTO {table} ") + "COMMIT;\n")
    ours = best(lambda: qrybench(root, environment, inserts, ("-c", "off", "-s", "on")))
    # Both write what they print to a file.
    theirs = best(lambda: seconds(["sqlite3", file], stdin=open(shell),
                                  stdout=open(fresh(Path(root, "s.out")), "w")))
    yield Ratio(f"qrybench, {INSERTS:,} INSERTs, against sqlite3 with echo and timer", ours, theirs, 1.0)
    peak = peak_megabytes(["qrybench", "-d", "T", "-f", inserts, "-c", "off", "-s", "on",
                           "-r", Path(root, "q.out")], env=environment)
    yield Ratio(f"qrybench, {INSERTS:,} INSERTs: peak memory against {MEMORY_LIMIT_MB} MB", peak,
                MEMORY_LIMIT_MB, 1.0, "MB")
    run(["sqlite3", file, f"DELETE FROM {table};"])


def short_statements(root, environment, file, table):
    """INSERTs and SELECTs on a small table, one a line: what the tool's own work costs each."""
    run(["sqlite3", file, "WITH RECURSIVE c(n) AS (VALUES (1) UNION ALL SELECT n + 1 FROM c"
         f" WHERE n < 100) INSERT INTO {table} SELECT n, 'k' || n FROM c;"])
    lines = "".join(f"INSERT INTO T VALUES ({n}, 's{n}');\n" if n % 2 else
                    f"SELECT S FROM T WHERE N = {n % 100};\n" for n in range(SHORT_STATEMENTS))
    statements = Path(root, "short.sql")
    statements.write_text(lines)
    shell = Path(root, "short.shell")
    shell.write_text("BEGIN;\n" + lines.replace(" T ", f" {table} ") + "COMMIT;\n")
    # Every run starts from the same small table.
    pristine = Path(root, "short.db")
    shutil.copyfile(file, pristine)

    def afresh(measure):
        shutil.copyfile(pristine, file)
        return measure()
    ours, theirs = medians(
        lambda: afresh(lambda: qrybench(root, environment, statements, ("-c", "off"))),
        lambda: afresh(lambda: seconds(["sqlite3", file], stdin=open(shell),
                                       stdout=open(fresh(Path(root, "s.out")), "w"))))
    yield Ratio(f"qrybench, {SHORT_STATEMENTS:,} short statements with -c off, median of 5, "
                "against sqlite3 in one transaction", ours, theirs, 1.25)
    run(["sqlite3", file, f"DELETE FROM {table};"])


def one_line(root, environment, file, table):
    """Many statements on one line are read in one pass over it."""
    def statements(count, separator):
        path = Path(root, f"{'one' if separator == '' else 'many'}-{count}.sql")
        path.write_text(separator.join(f"INSERT INTO T VALUES ({n}, 'l{n}');" for n in range(count)) + "\n")
        return path
    on_one, on_many = statements(ONE_LINE, ""), statements(ONE_LINE, "\n")
    ours, theirs = medians(lambda: qrybench(root, environment, on_one, ("-c", "off")),
                           lambda: qrybench(root, environment, on_many, ("-c", "off")))
    yield Ratio(f"qrybench, {ONE_LINE:,} statements on one line against one a line, median of 5",
                ours, theirs, 1.5)
    yield doubling("qrybench, statements on one line",
                   lambda count: qrybench(root, environment, statements(count, ""), ("-c", "off")),
                   ONE_LINE)


def measure():
    with scratch_machine() as (root, environment):
        file, table = database(root, environment)
        for figures in (short_statements, select_rows, many_inserts, one_line):
            yield from figures(root, environment, file, table)
