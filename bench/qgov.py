"""The query governor hook: what governing costs a cheap query, and listing jobs over the link."""
import os
import sqlite3
import subprocess
import textwrap
from pathlib import Path

from harness import BUILD, SOURCE, Ratio, best, doubling, run, scratch_machine

CALLS = 200

# QLParms and the hook's entry, or a bare connect, prepare and disconnect, CALLS times.
CHEAP = textwrap.dedent("""
    import ctypes as c, sys, time
    class Sqlca(c.Structure):
        _fields_ = [("id", c.c_char * 8), ("bc", c.c_int32), ("code", c.c_int32),
                    ("ml", c.c_int16), ("mc", c.c_char * 70), ("errp", c.c_char * 8),
                    ("errd", c.c_int32 * 6), ("warn", c.c_char * 11), ("state", c.c_char * 5)]
    class QLParms(c.Structure):
        _fields_ = [("alias", c.c_char * 9), ("auth", c.c_char * 31),
                    ("statement", c.c_char * 65536), ("native", c.c_char * 65536),
                    ("mode", c.c_char), ("wait", c.c_int32), ("cancel", c.c_char),
                    ("option", c.c_char), ("public", c.c_char), ("flag", c.c_char),
                    ("text", c.c_char * 1025), ("destination", c.c_char * 43),
                    ("codepage", c.c_int32), ("ca", Sqlca), ("governed", c.c_char),
                    ("cost", c.c_double)]
    vyr = c.CDLL(sys.argv[1], mode=c.RTLD_GLOBAL)
    statement = b"SELECT NAME FROM ITEMS WHERE ID = 7"
    if sys.argv[3] == "hook":
        hook = c.CDLL(sys.argv[2])
        parms = QLParms(alias=b"T", statement=statement, mode=b"C", codepage=1208)
        for _ in range(int(sys.argv[4])):
            hook.runQueryLatch(c.byref(parms))
            assert parms.ca.code == 0 and parms.governed == b"\\0", parms.ca.code
    else:
        env, dbc, stmt = c.c_void_p(), c.c_void_p(), c.c_void_p()
        vyr.SQLAllocHandle(1, None, c.byref(env))
        for _ in range(int(sys.argv[4])):
            vyr.SQLAllocHandle(2, env, c.byref(dbc))
            assert vyr.SQLConnect(dbc, b"T", 1, None, 0, None, 0) == 0
            vyr.SQLAllocHandle(3, dbc, c.byref(stmt))
            assert vyr.SQLPrepare(stmt, statement, -3) == 0
            vyr.SQLFreeHandle(3, stmt)
            vyr.SQLDisconnect(dbc)
            vyr.SQLFreeHandle(2, dbc)
""")

# The query window's part: lists the jobs of a query hash and says how long that took.
LISTER = textwrap.dedent("""\
    #!/usr/bin/env python3
    import os, socket, struct, sys, time
    link = socket.create_connection(("127.0.0.1", int(sys.argv[1])))
    buffer = bytearray()
    def take(count):
        while len(buffer) < count:
            piece = link.recv(1 << 20)
            assert piece
            buffer.extend(piece)
        value = bytes(buffer[:count])
        del buffer[:count]
        return value
    def number():
        return struct.unpack(">i", take(4))[0]
    def text():
        return take(number())
    start = time.perf_counter()
    link.sendall(bytes([13]) + struct.pack(">i", int(os.environ["QGOV_BENCH_HASH"])))
    assert number() == 0
    rows = 0
    while take(1) == b"\\x01":
        number(); [text() for _ in range(3)]; number(); [text() for _ in range(5)]
        number(); take(8); [text() for _ in range(4)]
        rows += 1
    elapsed = time.perf_counter() - start
    assert rows == int(os.environ["QGOV_BENCH_JOBS"]), rows
    link.sendall(bytes([100]))
    take(1)
    open(os.environ["QGOV_BENCH_OUTPUT"], "w").write(str(elapsed))
""")

COSTLY = "SELECT COUNT(*) FROM ITEMS A, ITEMS B WHERE A.ID + B.ID = 301"


def governed_database(environment):
    run(["vyrstart"], env=environment)
    run(["vyr", "create", "db", "T"], env=environment)
    run(["vyrset", "VYRDBDFT=T"], env=environment)
    rows = ", ".join(f"({i}, 'item {i}')" for i in range(1, 301))
    script = f"CREATE TABLE ITEMS (ID INTEGER PRIMARY KEY, NAME VARCHAR(20));\n" \
             f"INSERT INTO ITEMS VALUES {rows};\n"
    Path(environment["VYR_ROOT"], "items.sql").write_text(script)
    run(["qrybench", "-d", "T", "-f", Path(environment["VYR_ROOT"], "items.sql")], env=environment,
        stderr=subprocess.DEVNULL)
    run(["vqgsetup", "T", "create", "-t", "1000"], env=environment)


def cheap_calls(kind):
    with scratch_machine() as (_, environment):
        governed_database(environment)
        command = ["python3", "-c", CHEAP, BUILD / "lib/libvyr.so", BUILD / "lib/libqgov.so",
                   kind, str(CALLS)]
        return best(lambda: seconds_of(command, environment))


def seconds_of(command, environment):
    import time
    start = time.perf_counter()
    run(command, env=environment, stdout=open(os.devnull, "w"))
    return time.perf_counter() - start


def list_jobs(count):
    with scratch_machine() as (root, environment):
        governed_database(environment)
        governor = next(Path(root).rglob("*.governor"))
        with sqlite3.connect(governor) as db:
            db.executemany(
                "INSERT INTO jobs (number, submitted, status, third, option, job_integer, stamp1,"
                " stamp2, authid, native_sql, query_hash, statement, cost, result_table)"
                " VALUES (?1, ?2, 'D', 'N', 'x', 0, ?2, ?2, 'U', ?3, 7, ?3, 9, 'QGOV.RESULT_' || ?1)",
                [(n, "2026-01-01-00.00.00.000000", COSTLY) for n in range(1, count + 1)])
        child = Path(root, "opt/RIVave/V7.1/bin/vyrql")
        child.unlink()
        child.write_text(LISTER)
        child.chmod(0o755)
        output = Path(root, "elapsed")
        environment = dict(environment, QGOV_BENCH_HASH="7", QGOV_BENCH_JOBS=str(count),
                           QGOV_BENCH_OUTPUT=str(output))
        run(["qghost", "-d", "T", COSTLY], env=environment, stdout=open(os.devnull, "w"))
        return float(output.read_text())


def measure():
    yield Ratio("governor hook, a query under the threshold against a bare connect and prepare",
                cheap_calls("hook") / CALLS, cheap_calls("bare") / CALLS, 3)
    yield doubling("governor link, jobs listed", list_jobs, 10_000)
