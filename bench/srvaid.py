"""srvaid diag reads only the end of the log: a 1 GB log costs what a small one does."""
import os

from harness import Ratio, best, scratch_machine, seconds

RUNS = 20
TAIL = "".join(f"2026-01-01 record {n} of the log\n" for n in range(2000))


def show_tail(root, environment, size):
    log = root / "home/inst1/sqllib/vyrdump/vyrdiag.log"
    with open(log, "w") as file:
        file.truncate(size - len(TAIL))  # Sparse: the start need not be written to be skipped.
        file.seek(0, os.SEEK_END)
        file.write(TAIL)
    command = ["bash", "-c", f'for n in $(seq {RUNS}); do srvaid inst1 diag 65536 2000; done']
    return best(lambda: seconds(command, env=environment), runs=5)


def measure():
    with scratch_machine() as (root, environment):
        yield Ratio("srvaid diag: a 1 GB log against a 100 KB one",
                    show_tail(root, environment, 1 << 30), show_tail(root, environment, 100_000),
                    1.25)
