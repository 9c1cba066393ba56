"""Profiles: reading, exporting and importing must grow linearly with the nodes and databases."""
import tempfile
from pathlib import Path

from harness import BUILD, best, doubling, run, scratch_machine, seconds

PROGRAM = BUILD / "bench/profbench"
FILL = BUILD / "bench/cfgbench"
DATABASES_PER_NODE = 5


def filled(environment, databases, nodes=None):
    nodes = nodes or max(1, databases // DATABASES_PER_NODE)
    run([FILL, "fill", str(nodes), str(databases)], env=environment)


def profile_of(directory, databases, nodes=None):
    """A full export of a machine with that many databases (not timed)."""
    path = Path(directory, "source.prf")
    with scratch_machine() as (_, environment):
        filled(environment, databases, nodes)
        run([PROGRAM, "export", path], env=environment)
    return path


def read(count):
    with tempfile.TemporaryDirectory() as directory:
        path = profile_of(directory, count // 2, count // 2)
        with scratch_machine("beta") as (_, environment):
            return best(lambda: seconds([PROGRAM, "read", path], env=environment))


def export(databases):
    with tempfile.TemporaryDirectory() as directory, scratch_machine() as (_, environment):
        filled(environment, databases)
        path = Path(directory, "out.prf")
        return best(lambda: seconds([PROGRAM, "export", path], env=environment))


def import_twice(databases):
    with tempfile.TemporaryDirectory() as directory:
        path = profile_of(directory, databases)
        with scratch_machine("beta") as (_, environment):
            first = seconds([PROGRAM, "import", path], env=environment)
            again = seconds([PROGRAM, "import", path], env=environment)
            return first, again


def measure():
    yield doubling("profiles, read of nodes and databases", read, 10_000)
    yield doubling("profiles, export of databases", export, 5_000)
    yield doubling("profiles, import of databases", lambda n: import_twice(n)[0], 2_000)
    yield doubling("profiles, import over itself", lambda n: import_twice(n)[1], 2_000)
