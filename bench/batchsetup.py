"""batchsetup: reading response files, reporting bad lines, and a full install against the same
commands run by a shell script. The installs run on throwaway machines, and need root."""
import os
import shlex
import subprocess
import tempfile
from pathlib import Path

from harness import BUILD, SOURCE, Ratio, best, doubling, run, seconds

READER = BUILD / "bench/response_bench"
SANDBOX = SOURCE / "scripts/sandbox"
INSTALL = BUILD / "media/install"

INSTANCE_REGISTRY = (
    "VYRACCOUNT VYRATLD_PWFILE VYRBIDI VYRBQTIME VYRBQTRY VYRCHKPTR VYRCLIINIPATH VYRCODEPAGE "
    "VYRCONNECT_IN_APP_PROCESS VYRCOUNTRY VYRDEFPREP VYRENVLIST VYRINCLUDE VYRIQTIME VYRLIBPATH "
    "VYRLOADREC VYRNOEXITLIST VYROLDEVMON VYRPRIORITIES VYRRQTIME VYRSORT VYRMAINGRID_SERVER "
    "VYR_AVOID_PREFETCH VYR_CORRELATED_PREDICATES VYR_FORCE_NLS_CACHE VYR_FORCE_TRUNCATION "
    "VYR_HASH_JOIN VYR_INDEX_FREE VYR_LIKE_VARCHAR VYR_LOADSORT_STACKSZ VYR_NO_PKG_LOCK "
    "VYR_NUM_FAILOVER_NODES VYR_PRED_FACTORIZE VYR_RR_TO_RS VYR_SORT_AFTER_TQ "
    "VYR_STRIPED_CONTAINERS").split()
GLOBAL_REGISTRY = (
    "VYRCHGPWD_MNX VYRLDAPCACHE VYRLDAPHOST VYRLDAP_BASEDN VYR_ENABLE_LDAP VYR_NEW_CORR_SQ_FF "
    "VYR_STPROC_ALLOW_LOCAL_FENCED VYR_STPROC_LOOKUP_FIRST VYRBIDI VYRBQTIME VYRBQTRY VYRCHKPTR "
    "VYRCLIINIPATH VYRCODEPAGE").split()
assert len(INSTANCE_REGISTRY) + len(GLOBAL_REGISTRY) == 50

SERVER = """PROD = SERVER_LARGE
VYR.USER_NAME = vyrinst1
VYR.GROUP_NAME = vyrgrp1
VYR.PASSWORD = Pw-Bench-1
VYR.SVCENAME = vyrinst1
VYR.PORT_NUMBER = 50000
UDF.USER_NAME = vyrfenc1
UDF.GROUP_NAME = vyrfgrp1
UDF.PASSWORD = Pw-Bench-2
"""

# Times a step inside the sandbox, where the sandbox's own start does not count.
TIMED = 'start=$(date +%s%N); {step}; end=$(date +%s%N); echo "elapsed $((end - start))"'


def in_sandbox(script, stdin=""):
    """Runs a shell script as root on a throwaway machine; gives its seconds and its output."""
    output = run([SANDBOX, "bash", "-c", script], input=stdin, cwd=INSTALL)
    lines = output.splitlines()
    elapsed = next(int(line.split()[1]) for line in lines if line.startswith("elapsed "))
    return elapsed / 1e9, output


def batchsetup(responses, then=""):
    step = "./batchsetup >/dev/null 2>&1 || true"
    script = ("cat >/tmp/.menuset.rsp && chmod 600 /tmp/.menuset.rsp && " +
              TIMED.format(step=step) + then)
    return in_sandbox(script, responses)


def commands_of(log):
    """The command lines of an install log, as words."""
    lines = log.splitlines()
    return [shlex.split(lines[i + 1]) for i, line in enumerate(lines[:-1]) if line == "Command:"]


def install_against_script():
    responses = SERVER + "".join(f"VYR.{name} = 1\n" for name in INSTANCE_REGISTRY) + \
        "".join(f"{name} = 1\n" for name in GLOBAL_REGISTRY)
    ours, output = batchsetup(responses, "; echo '--- log'; cat /tmp/vyrsetup.log")
    commands = commands_of(output.split("--- log\n", 1)[1])
    assert sum("vyriset" in words[0] for words in commands) >= 50, "the registry was not set"
    script = "".join(shlex.join(words) + "\n" for words in commands)
    theirs, _ = in_sandbox("cat >/tmp/replay.sh && " +
                           TIMED.format(step="bash /tmp/replay.sh >/dev/null 2>&1"), script)
    return ours, theirs


def read(size):
    with tempfile.TemporaryDirectory() as directory:
        path = Path(directory, "lines.rsp")
        names = [f"VYR.{name}" for name in INSTANCE_REGISTRY] + ["PROD", "COMP"]
        path.write_text("".join(f"{names[n % len(names)]} = 1\n" for n in range(size)))
        return best(lambda: seconds([READER, path]))


def report(size):
    bad = "".join(f"NOT_A_KEYWORD_{n} = {n}\n" for n in range(size))
    return min(batchsetup(bad)[0] for _ in range(3))


def measure():
    yield doubling("response file: lines read", read, 100_000)
    if os.geteuid() != 0:
        return
    yield doubling("batchsetup: bad lines reported", report, 50_000)
    ours, theirs = min(install_against_script() for _ in range(3))
    # At most 1.2 times the script, plus 0.2 s: the reference is that bound, and the limit 1.
    yield Ratio("batchsetup: a full install with 50 registry keywords, against 1.2 times its "
                "commands in a shell script plus 0.2 s", ours, 1.2 * theirs + 0.2, 1.0)
