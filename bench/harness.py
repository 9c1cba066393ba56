"""Runs the benchmarks and prints their table. scripts/bench starts it.

A benchmark is a module beside this one whose measure() yields Ratio rows. With --runs N each
benchmark runs N times: the table shows the median ratio and the range, since a loaded machine
moves both sides of a ratio.
"""
import argparse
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


def medians(ours, theirs, runs=5):
    """The middle ones of several measurements of both sides, taken in turn, so that a load that
    comes and goes sways both alike."""
    pairs = [(ours(), theirs()) for _ in range(runs)]
    return tuple(sorted(side)[runs // 2] for side in zip(*pairs))


def doubling(what, measure, size):
    """measure(size) against measure(size // 2). Linear work gives 2."""
    return Ratio(f"{what}: {size:,} against half", best(lambda: measure(size)),
                 best(lambda: measure(size // 2)), 2.5)


def verdict(ratios, limit):
    met = sum(ratio <= limit for ratio in ratios)
    if met == len(ratios):
        return "met"
    return "missed" if met == 0 else f"met in {met} of {len(ratios)}"


def row_of(what, rows):
    """One line of the table for the runs of one ratio; rows holds a row of each run."""
    ordered = sorted(rows, key=lambda row: row.ours / row.reference)
    median = ordered[(len(ordered) - 1) // 2]
    ratio = median.ours / median.reference
    ratios = [row.ours / row.reference for row in ordered]
    spread = f"{ratios[0]:.2f}" if len(ratios) == 1 else f"{ratios[0]:.2f}–{ratios[-1]:.2f}"
    line = (f"| {what} | {median.ours:.3g} {median.unit} | {median.reference:.3g} {median.unit} "
            f"| {ratio:.2f} | {spread} | {median.limit:g} | {verdict(ratios, median.limit)} |")
    return line, ratio > median.limit


def main(arguments):
    parser = argparse.ArgumentParser(prog="scripts/bench")
    parser.add_argument("--runs", type=int, default=1, help="runs of each benchmark")
    parser.add_argument("names", nargs="*", help="benchmarks (default: all)")
    options = parser.parse_args(arguments)
    modules = sorted(path.stem for path in Path(__file__).parent.glob("*.py"))
    print("| benchmark | ours | reference | ratio | range | limit | |\n"
          "|---|--:|--:|--:|--:|--:|---|", flush=True)
    missed = False
    for name in options.names or [module for module in modules if module != "harness"]:
        runs = {}
        for _ in range(options.runs):
            for row in importlib.import_module(name).measure():
                runs.setdefault(row.what, []).append(row)
        for what, rows in runs.items():
            line, miss = row_of(what, rows)
            missed |= miss
            print(line, flush=True)
    return missed


if __name__ == "__main__":
    # The benchmarks import this module by its name: the table must see the same row classes.
    import harness
    sys.exit(harness.main(sys.argv[1:]))
