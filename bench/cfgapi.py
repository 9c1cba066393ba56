"""The configuration library: the instance tree and a run of catalogue requests must grow
linearly, and the tree build may cost at most three bare scans of the same directories."""
from harness import BUILD, Ratio, best, doubling, run, scratch_machine

PROGRAM = BUILD / "bench/cfgbench"
DATABASES_PER_NODE = 5
RUNS = 5


def timed(arguments, environment):
    """The seconds that the program reports for its work, without its start."""
    return float(run([PROGRAM, *arguments], env=environment))


def tree_and_scan(nodes):
    with scratch_machine() as (_, environment):
        run([PROGRAM, "fill", str(nodes), str(nodes * DATABASES_PER_NODE)], env=environment)
        tree = best(lambda: timed(["tree"], environment), RUNS)
        scan = best(lambda: timed(["scan"], environment), RUNS)
        return tree, scan


def tree(nodes):
    return tree_and_scan(nodes)[0]


def catalogue(count):
    with scratch_machine() as (_, environment):
        return timed(["catalogue", str(count)], environment)


def measure():
    yield doubling("cfgapi, tree of nodes and 5 databases each", tree, 2_000)
    built, scanned = tree_and_scan(2_000)
    yield Ratio("cfgapi, tree of 2,000 nodes against a bare scan", built, scanned, 3)
    yield doubling("cfgapi, catalogue requests in a row", catalogue, 2_000)
