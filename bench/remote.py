"""A remote read of a server's protocol values against one start of the agent on that server."""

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


def measure():
    with scratch_machine("server") as (server, server_env), \
            scratch_machine("client") as (client, client_env):
        prepare(server, server_env, client, client_env)
        yield Ratio("cfgisfa remote read against one start of cfgserv", remote_read(client_env),
                    agent_alone(server_env), 10)
