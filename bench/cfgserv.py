"""cfgserv reads the protocol parameters of every instance: twice the instances, twice the work.
A read of another machine's settings may cost at most ten starts of cfgserv alone."""
from harness import Pending, Ratio, best, run, scratch_machine, seconds


def add_instances(environment, first, last):
    names = " ".join(f"b{n:04d}" for n in range(first, last))
    run(["bash", "-c", f"for name in {names}; do vyricrt $name >/dev/null; done"], env=environment)


def read_all(environment):
    # NetBIOS and TCP/IP with the port looked up, of every instance, written to the data queue.
    script = ("vyrqueue create rq && vyrqueue create dq && cfgserv 1 3 rq dq; status=$?; "
              "vyrqueue remove rq; vyrqueue remove dq; exit $status")
    return best(lambda: seconds(["bash", "-c", script], env=environment))


def measure():
    with scratch_machine() as (root, environment):
        add_instances(environment, 0, 1000)
        thousand = read_all(environment)
        add_instances(environment, 1000, 2000)
        yield Ratio("cfgserv protocol read: 2,000 instances against 1,000", read_all(environment),
                    thousand, 2.5)
    yield Pending("cfgserv, a remote read against starting cfgserv alone", 10)
