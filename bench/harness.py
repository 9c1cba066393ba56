"""Runs the benchmarks and prints their table. scripts/bench starts it.

A benchmark is a module beside this one whose measure() yields Ratio rows.
"""
import contextlib
import dataclasses
import importlib
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent
BUILD = Path(os.environ.get("VYR_BUILD", SOURCE / "build"))


@dataclasses.dataclass
class Ratio:
    """`ours` may be at most `limit` times `reference`."""
    what: str
    ours: float
    reference: float
    limit: float
    unit: str = "s"


@contextlib.contextmanager
def scratch_machine(name="alpha"):
    """Yields the root of a fresh machine, and the environment that selects it."""
    with tempfile.TemporaryDirectory() as directory:
        root = Path(directory, name)
        script = 'eval "$("$1" "$2")" && env -0'
        listing = run(["bash", "-c", script, "-", SOURCE / "scripts/scratch", root])
        yield root, dict(entry.split("=", 1) for entry in listing.split("\0") if entry)


def run(command, **options):
    """Runs a command that must succeed, and returns its output."""
    options.setdefault("stdout", subprocess.PIPE)
    return subprocess.run(command, check=True, text=True, **options).stdout


def seconds(command, **options):
    """The wall time of one run of a command."""
    options.setdefault("stdout", subprocess.DEVNULL)
    start = time.perf_counter()
    run(command, **options)
    return time.perf_counter() - start


def best(measure, runs=3):
    """The least of several measurements: noise only ever adds."""
    return min(measure() for _ in range(runs))


def doubling(what, measure, size):
    """measure(size) against measure(size // 2). Linear work gives 2."""
    return Ratio(f"{what}: {size:,} against half", best(lambda: measure(size)),
                 best(lambda: measure(size // 2)), 2.5)


def main(names):
    modules = sorted(path.stem for path in Path(__file__).parent.glob("*.py"))
    print("| benchmark | ours | reference | ratio | limit | |\n|---|--:|--:|--:|--:|---|")
    missed = False
    for name in names or [module for module in modules if module != "harness"]:
        for row in importlib.import_module(name).measure():
            ratio = row.ours / row.reference
            missed |= ratio > row.limit
            print(f"| {row.what} | {row.ours:.3g} {row.unit} | {row.reference:.3g} {row.unit} "
                  f"| {ratio:.2f} | {row.limit:g} | {'missed' if ratio > row.limit else 'met'} |",
                  flush=True)
    return missed


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
