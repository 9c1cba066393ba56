"""cfgserv reads the protocol parameters of every instance: twice the instances, twice the work.
A read of another machine's settings may cost at most ten starts of cfgserv alone."""
from harness import BUILD, Ratio, best, run, scratch_machine, seconds

PROGRAM = BUILD / "bench/remotebench"
USER, PASSWORD = "benchuser", "benchword"


def prepare(server, server_env, client, client_env):
    (server / "etc/services").write_text("vyrbench 50000/tcp\n")
    run(["vyr", "update", "dbm", "cfg", "using", "svcename", "vyrbench"], env=server_env)
    run(["vyr", "set", "password", USER], input=PASSWORD, env=server_env)
    (client / "var/vyr/v71/hosts").write_text(f"SERVER={server}\n")
    run(["vyr", "catalog", "tcpip", "node", "SRVNODE", "remote", "server", "server", "50000"],
        env=client_env)


def agent_alone(server_env):
    # The queues are made before and taken away after, as the agent's starter does.
    def once():
        run(["bash", "-c", "vyrqueue create rq && vyrqueue create dq"], env=server_env)
        try:
            return seconds(["cfgserv", "19", "2", "rq", "dq", "inst1"], env=server_env)
        finally:
            run(["bash", "-c", "vyrqueue remove rq; vyrqueue remove dq"], env=server_env)
    return best(once, runs=5)


def remote_read(client_env):
    return best(lambda: float(run([PROGRAM, "SRVNODE", USER, PASSWORD, "5"], env=client_env)))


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
    with scratch_machine("server") as (server, server_env), \
            scratch_machine("client") as (client, client_env):
        prepare(server, server_env, client, client_env)
        yield Ratio("cfgserv, a remote read against starting cfgserv alone",
                    remote_read(client_env), agent_alone(server_env), 10)
