"""The SQLJ extensions: profiles prepared through libjbind, and a group run through jrtshim."""
import subprocess
import time
from pathlib import Path

from harness import BUILD, doubling, run, scratch_machine

ENTRIES = 5_000
PIECES = 2_000
STATEMENTS = 2_000


def java(root, environment, mode, count):
    """Seconds that one install takes, as the virtual machine measures it."""
    classes = f"{BUILD / 'java/vyrsqlj.jar'}:{BUILD / 'bench/sqljbench.jar'}"
    output = run(["java", f"-Djava.library.path={BUILD / 'lib'}", "-cp", classes, "SqljBench",
                  "T", mode, str(count), root / "record.txt"], env=environment, cwd=root)
    return float(output.split()[-1])


def group(root, environment, count):
    """Seconds that jrtshim takes to run a compound block of `count` INSERTs, once bound."""
    java(root, environment, "block", count)
    run(["vyr", "bind", "T", root / "Bench_SJProfile0.bnd"], env=environment)
    step = "0 " + " ".join(f"int:{n}" for n in range(count)) + "\n"
    start = time.perf_counter()
    run(["vyrsqljrun", BUILD / "lib/jrtshim", "T", root / "record.txt"], env=environment,
        input=step)
    return time.perf_counter() - start


def measure():
    with scratch_machine() as (root, environment):
        run(["vyr", "create", "db", "T"], env=environment)
        run(["vyrstart"], env=environment)
        columns = ", ".join(f"C{c} INTEGER" for c in range(10))
        query = Path(root, "create.sql")
        query.write_text(f"CREATE TABLE B ({columns});\n")
        run(["qrybench", "-d", "T", "-f", query], env=environment, stderr=subprocess.DEVNULL)
        yield doubling("jsqlPrep, entries of 10 variables",
                       lambda n: java(root, environment, "entries", n), ENTRIES)
        yield doubling("jsqlPrep, a block of pieces",
                       lambda n: java(root, environment, "block", n), PIECES)
        yield doubling("jrtshim, a group of statements",
                       lambda n: group(root, environment, n), STATEMENTS)
