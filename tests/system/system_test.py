#!/usr/bin/env python3
"""One run through the whole tool set, as an administrator meets it: batchsetup installs a server
from a copy of the media, the build and the sources are hidden, and from then on everything runs
from the installed tree, as the instance owner where nothing needs more: the eight tools (jobquery
as root, since it opens its profile for writing), the configuration library through a front end,
the configuration agent, the three extension libraries in their hosts, and menuset.

usage: system_test.py BUILD-DIR            runs it on a throwaway machine (as root)
       system_test.py BUILD-DIR --inside   runs it on the machine it is in
"""
import os
import shlex
import shutil
import struct
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../support"))
from terminal import Terminal  # noqa: E402

BUILD = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else ""
SOURCE = os.path.abspath(os.path.join(os.path.dirname(__file__), "../.."))

PRODUCT = "/opt/RIVave/V7.1"
MEDIA = "/srv/media"       # where an administrator would have copied the media
CALLERS = "/srv/callers"   # the outside programs that call the tool set: a front end, a Java host
OWNER = "vyrinst1"
HOME = "/home/" + OWNER
OWNER_PASSWORD = "Owner7pw"

# The deliverables, and where each lies once installed.
PROGRAMS = ["cfgserv", "qrybench", "catfixup", "proclist", "colregen", "tsplist", "srvaid",
            "portcheck", "jobquery"]
LIBRARIES = ["libcfgapi.so", "libjbind.so", "jrtshim", "libqgov.so"]
INSTALLERS = ["batchsetup", "menuset"]

SAMPLE_RESPONSES = ""  # read before the sources are hidden


class StepFailed(Exception):
    pass


def step(name):
    print("== " + name, flush=True)


def check(condition, what, shown=""):
    if not condition:
        raise StepFailed(what + ("\n--- what it printed:\n" + shown if shown else ""))


def run(arguments, stdin="", **options):
    done = subprocess.run(arguments, input=stdin, capture_output=True, text=True, **options)
    done.shown = "status %d\n%s%s" % (done.returncode, done.stdout, done.stderr)
    return done


def as_owner(line, stdin=""):
    """A line of the owner's shell, with the product's environment that the install set up."""
    return run(["su", "-", OWNER, "-c", ". sqllib/vyrprofile; " + line], stdin)


def owner_must(line, stdin=""):
    done = as_owner(line, stdin)
    check(done.returncode == 0, "the owner's command failed: " + line, done.shown)
    return done


def owner_file(name, text):
    path = os.path.join(HOME, name)
    with open(path, "w") as file:
        file.write(text)
    shutil.chown(path, OWNER)
    return path


def sql(database, statements):
    return owner_must("qrybench -d %s -f %s" % (database, owner_file("statements.sql", statements)))


# --- Before the build goes ---------------------------------------------------------------------

def copy_media_and_callers():
    """The media, as an administrator copies them from their disc, and the outside programs."""
    global SAMPLE_RESPONSES
    with open(os.path.join(SOURCE, "installer/batch/sample/server.rsp")) as sample:
        SAMPLE_RESPONSES = sample.read()
    shutil.copytree(os.path.join(BUILD, "media"), MEDIA, symlinks=True)
    os.makedirs(CALLERS)
    for relative in ("tests/system_frontend", "java/sqljroad.jar"):
        shutil.copy(os.path.join(BUILD, relative), CALLERS)
    os.chmod(CALLERS, 0o755)


def hide_build_and_sources():
    for tree in (BUILD, SOURCE):
        subprocess.run(["mount", "-t", "tmpfs", "gone", tree], check=True)
    for tree in (BUILD, SOURCE):
        check(not os.path.exists(tree) or not os.listdir(tree), tree + " is still there")


def install():
    step("batchsetup installs a server from the sample response file")
    responses = SAMPLE_RESPONSES
    for placeholder, password in (("OWNER", OWNER_PASSWORD), ("FENCED", "Fenced7pw"),
                                  ("ADMIN", "Admin7pw")):
        responses = responses.replace("@@%s-PASSWORD@@" % placeholder, password)
    descriptor = os.open("/tmp/.menuset.rsp", os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o600)
    with os.fdopen(descriptor, "w") as file:
        file.write(responses)
    done = run(["./batchsetup"], cwd=os.path.join(MEDIA, "install"))
    log = open("/tmp/vyrsetup.log").read() if os.path.exists("/tmp/vyrsetup.log") else ""
    check(done.returncode == 0, "batchsetup failed", done.shown + log[-3000:])
    for password in (OWNER_PASSWORD, "Fenced7pw", "Admin7pw"):
        check(password not in log + done.stdout, "a password is in the log")


def check_installed_tree():
    step("every deliverable lies in the installed tree, and the owner's PATH finds it there")
    for name in PROGRAMS:
        check(os.access(os.path.join(PRODUCT, "bin", name), os.X_OK), name + " is not installed")
    for name in LIBRARIES:
        check(os.path.isfile(os.path.join(PRODUCT, "lib", name)), name + " is not installed")
    for name in INSTALLERS:
        check(os.access(os.path.join(PRODUCT, "install", name), os.X_OK),
              name + " is not installed")
    found = owner_must("for p in %s; do command -v $p; done" % " ".join(PROGRAMS)).stdout.split()
    check(found == [os.path.join(PRODUCT, "bin", name) for name in PROGRAMS],
          "the owner's PATH finds the programs elsewhere", "\n".join(found))


# --- The eight tools ---------------------------------------------------------------------------

def qrybench():
    step("qrybench prints the rows of a query on the sample database")
    owner_must("vyrsampl")
    done = sql("SAMPLE", "SELECT C.NAME, D.TITLE FROM CREW C JOIN DEPTS D ON D.CODE = C.DEPT "
                         "ORDER BY C.ID;\n")
    check("Ines Oyelaran" in done.stdout and "Operations" in done.stdout, "no rows", done.shown)
    check("Elapsed Time is:" in done.stdout, "no timing", done.shown)


def catfixup():
    step("catfixup repairs an old catalog, and a second run finds nothing to do")
    owner_must("vyr create db OLDCAT oldlevel")
    first = owner_must("catfixup -d OLDCAT -n")
    check("** WARNING **" in first.stdout and "complete successfully" in first.stdout,
          "the first run did not repair", first.shown)
    second = owner_must("catfixup -d OLDCAT -n")
    check("** WARNING **" not in second.stdout and "complete successfully" in second.stdout,
          "the second run repaired again", second.shown)


def proclist():
    step("proclist lists the database manager's processes, which end when it stops")
    owner_must("vyrstop")
    done = owner_must("proclist")
    check(done.stdout == "", "processes of a stopped manager", done.shown)
    owner_must("vyrstart")
    done = owner_must("proclist")
    check("processes on node 0:" in done.stdout and "vyrsysc" in done.stdout,
          "no engine process listed", done.shown)


def colregen():
    step("colregen computes a generated column that was added to a table with rows")
    sql("SAMPLE", 'CREATE TABLE "Shop"."Items" (A INTEGER, B INTEGER);\n'
                  'INSERT INTO "Shop"."Items" VALUES (2, 3), (4, 5);\n'
                  'SET INTEGRITY FOR "Shop"."Items" OFF;\n'
                  'ALTER TABLE "Shop"."Items" ADD COLUMN TOTAL INTEGER\n'
                  '  GENERATED ALWAYS AS (A + B);\n')
    done = owner_must("colregen -d SAMPLE -s Shop -t Items -c 100")
    check("colregen has completed successfully" in done.stdout, "colregen failed", done.shown)
    rows = sql("SAMPLE", 'SELECT A * 1000 + TOTAL FROM "Shop"."Items" ORDER BY A;\n').stdout
    check("2005" in rows and "4009" in rows, "the generated column is not filled", rows)


def tsplist():
    step("tsplist binds its package from the installed bind files and lists the containers")
    done = owner_must("rm -f vyrlook_tmpfile; tsplist SAMPLE")
    check("Bind is successful" in done.stderr, "no bind", done.shown)
    with open(os.path.join(HOME, "vyrlook_tmpfile"), "rb") as work:
        records = work.read()
    check(("%s/vyrdata/%s/SAMPLE/SQLT0000.0" % (HOME, OWNER)).encode() in records,
          "the work file lacks the sample's container", repr(records[:600]))


def srvaid():
    step("srvaid shows the end of the diagnostic log, where a failed command left its entry")
    check(as_owner("vyr update dbm cfg using nosuchparameter 1").returncode != 0,
          "an unknown parameter was taken")
    done = owner_must("srvaid %s diag 100000" % OWNER)
    check("INSTANCE NAME: " + OWNER in done.stdout and "nosuchparameter" in done.stdout.lower(),
          "the log's end is not shown", done.shown)
    step("srvaid runs the trace program, which dumps a trace")
    owner_must("srvaid %s vyrtrc on" % OWNER)
    owner_must("vyr get dbm cfg >/dev/null")
    done = owner_must("srvaid %s vyrtrc dmp through.trc; srvaid %s vyrtrc off" % (OWNER, OWNER))
    check("The trace was dumped to" in done.stdout, "no dump", done.shown)


def portcheck():
    step("portcheck tells by its status whether the instance's partition service is defined")
    check(as_owner("portcheck -s " + OWNER).returncode == 1,
          "a single-partition server has no such service")
    with open("/etc/services", "a") as services:  # as a partitioned server's install adds it
        services.write("VYR_%s\t60000/tcp\n" % OWNER)
    done = as_owner("portcheck -s " + OWNER)
    check(done.returncode == 0, "the service is defined now", done.shown)


def profile_cells(applications):
    """A script profile file: each application a number with one key that holds a path."""
    def padded(data, size):
        return data + b"\0" * (size - len(data))

    names = ["scriptPathName"] + [number for number, _ in applications]
    cells, offsets = b"", {}
    for index, name in enumerate(names):
        offsets[name] = len(cells)
        size = 4 * ((len(name) + 12) // 4)
        following = len(cells) + size if index + 1 < len(names) else 0
        references = len(applications) if index == 0 else 1
        cells += padded(struct.pack("=II", following, references)
                        + name.encode() + b"\0", size)
    for index, (number, path) in enumerate(applications):
        data = path.encode() + b"\0"
        start = len(cells)
        more = 1 if index + 1 < len(applications) else 0
        cells += struct.pack("=III", more, offsets[number], start + 12)
        cells += padded(struct.pack("=IIII", 0, offsets["scriptPathName"], len(data), 0) + data,
                        4 * ((len(data) + 19) // 4))
    return struct.pack("=III", 0x03010000, len(cells), len(cells)) + cells


def jobquery():
    step("jobquery, as root, prints the recorded scripts that lie under the install path")
    owned = HOME + "/sqllib/scripts/backup.sh"
    with open(HOME + "/sqllib/vyrscrip.prf", "wb") as profile:
        profile.write(profile_cells([("3", owned), ("4", "/elsewhere/other.sh")]))
    done = run(["bash", "-c", ". %s/sqllib/vyrprofile; jobquery" % HOME])
    check(done.returncode == 0 and done.stdout == owned + "\n", "the wrong scripts", done.shown)


# --- The configuration library and its agent ----------------------------------------------------

def frontend(*arguments, stdin=""):
    line = " ".join(shlex.quote(a) for a in
                    [CALLERS + "/system_frontend", PRODUCT + "/lib/libcfgapi.so"] + list(arguments))
    return owner_must(line, stdin)


def configuration_library():
    step("a front end catalogues a database through libcfgapi, and a second one lists it")
    done = frontend("catalogue", "REMOTE1", "dbhost.example", "50010")
    check("catalogue: 0" in done.stdout, "not catalogued", done.shown)
    listing = frontend("list").stdout
    check("  database REMOTE1 alias REMOTE1" in listing, "not in the tree", listing)
    node = [line.split()[1] for line in listing.splitlines() if line.startswith("node ")
            and "system dbhost.example" in line]
    check(len(node) == 1, "no one node for the server", listing)

    step("the front end exports a profile that holds the node and the database")
    exported = HOME + "/everything.prf"
    frontend("export", exported)
    text = open(exported, newline="").read()
    check("[NODE>%s]\r\n" % node[0] in text and "Hostname=dbhost.example\r\n" in text,
          "the node is not exported", text)
    check("[DB>%s:REMOTE1]\r\n" % node[0] in text, "the database is not exported", text)


def dbm_parameter(name):
    shown = owner_must("vyr get dbm cfg").stdout
    for line in shown.splitlines():
        if "(%s) = " % name in line:
            return line.split(" = ", 1)[1].strip()
    return None


SQLCODE_AT, TOKENS_AT = 12, 18  # in an sqlca


def agent(*arguments):
    """The agent started as its starter starts it, on queues that the starter makes and reads.
    It must succeed, and say so in its one final reply."""
    owner_must("vyrqueue create reply1 && vyrqueue create data1")
    done = as_owner("cfgserv " + " ".join(shlex.quote(a) for a in arguments))
    replies = subprocess.run(["su", "-", OWNER, "-c", ". sqllib/vyrprofile; vyrqueue dump reply1"],
                             capture_output=True).stdout
    owner_must("vyrqueue remove reply1 && vyrqueue remove data1")
    check(len(replies) == 144 and replies[:8] == struct.pack("=II", 140, 3),
          "not one final reply", done.shown + repr(replies))
    sqlca = replies[8:]
    sqlcode, length = struct.unpack_from("=ih", sqlca, SQLCODE_AT)
    tokens = sqlca[TOKENS_AT:TOKENS_AT + max(0, min(length, 70))]
    check(done.returncode == 0 and sqlcode == 0, "cfgserv failed: status %d, sqlcode %d, %r"
          % (done.returncode, sqlcode, tokens), done.shown)


def configuration_agent():
    step("cfgserv sets the instance's TCP/IP service name")
    agent("20", "2", "reply1", OWNER, "vyrsvc2")
    check(dbm_parameter("SVCENAME") == "vyrsvc2", "SVCENAME is %r" % dbm_parameter("SVCENAME"))
    step("cfgserv sets the sync point manager's values")
    agent("83", "0", "reply1", OWNER, "TMX", "NULL", "SPMX", "NULL", "256", "20")
    check(dbm_parameter("SPM_NAME") == "SPMX", "SPM_NAME is %r" % dbm_parameter("SPM_NAME"))
    step("cfgserv imports the exported profile, which catalogues a database again")
    owner_must("vyr uncatalog database REMOTE1")
    check("alias REMOTE1" not in frontend("list").stdout, "REMOTE1 is still catalogued")
    agent("85", "0", "reply1", OWNER, "everything.prf")  # a name of at most 15 characters
    listing = frontend("list").stdout
    check("  database REMOTE1 alias REMOTE1" in listing, "REMOTE1 did not come back", listing)


def remote_server():
    step("a front end reaches this machine's server through cfgisfa, over a node to it")
    service = dbm_parameter("SVCENAME")
    owner_must("vyr catalog tcpip node SELFNODE remote localhost server " + service)
    done = frontend("remote", "SELFNODE", OWNER, OWNER, "SPMREM", stdin=OWNER_PASSWORD + "\n")
    check("values: 0" in done.stdout and "service %s " % service in done.stdout,
          "the server's values did not come", done.shown)
    step("the server's instance listens on the protocols that cfgisfa gave it")
    check("protocols: 0" in done.stdout, "the protocols were not set", done.shown)
    shown = owner_must("vyrset VYRCOMM").stdout
    check(shown == "TCPIP,NETBIOS\n", "VYRCOMM is %r" % shown)
    step("cfgisfa names the server's sync point manager, through the agent on the server")
    check("sync point: 0" in done.stdout, "the sync point values were not set", done.shown)
    check(dbm_parameter("SPM_NAME") == "SPMREM", "SPM_NAME is %r" % dbm_parameter("SPM_NAME"))


# --- The extension libraries, each loaded by its host --------------------------------------------

def sqlj():
    step("the Java virtual machine installs an SQLJ profile through libjbind")
    sql("SAMPLE", "CREATE TABLE PARTS (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(20), "
                  "QTY INTEGER, PRICE DECIMAL(7,2), PICTURE BLOB(1048576));\n"
                  "INSERT INTO PARTS (ID, NAME, QTY, PRICE) VALUES (1, 'bolt', 5, 0.10);\n"
                  "CREATE TABLE SYSQOR.PROCEDURES (NAME VARCHAR(128) NOT NULL PRIMARY KEY, "
                  "BODY VARCHAR(4000));\n"
                  "INSERT INTO SYSQOR.PROCEDURES VALUES "
                  "('RESTOCK', 'UPDATE PARTS SET QTY = QTY + ? WHERE ID = ?');\n")
    java = "java -Djava.library.path=%s/lib -cp %s/java/vyrsqlj.jar:%s/sqljroad.jar" % (
        PRODUCT, PRODUCT, CALLERS)
    preload = os.environ.get("VYR_SANITIZER_RUNTIME")
    if preload:  # The virtual machine must load the sanitizers' run time before our libraries.
        java = ("LD_PRELOAD=%s ASAN_OPTIONS=handle_segv=0:detect_leaks=0:allow_user_segv_handler=1 "
                % preload) + java
    done = owner_must(java + " SqljRoad SAMPLE record.txt 'BINDFILE MESSAGES listing.txt'")
    check("install 0" in done.stdout, "the profile was not installed", done.shown)
    package = [line.split()[1] for line in done.stdout.splitlines() if line.startswith("package ")]
    check(len(package) == 1 and package[0], "no package identifier came back", done.shown)

    step("the bind file binds the package that libjbind named")
    done = owner_must("vyr bind SAMPLE Parts_SJProfile0.bnd bind.txt")
    rows = sql("SAMPLE", "SELECT NAME FROM SYSQOR.PACKAGES;\n").stdout
    check(package[0] in rows, "the package %s is not in the catalog" % package[0], rows)

    step("the engine's routine loader runs the bound statements through jrtshim")
    done = owner_must("vyrsqljrun %s/lib/jrtshim SAMPLE record.txt" % PRODUCT,
                      "0 int:3 varchar:washer int:7 double:0.02\n")
    check("0: sqlcode 0" in done.stdout, "the insert failed", done.shown)
    rows = sql("SAMPLE", "SELECT NAME, QTY FROM PARTS ORDER BY ID;\n").stdout
    check("washer" in rows, "the row is not there", rows)


def governor():
    step("the governor's host loads libqgov, which makes a costly query a job")
    sql("SAMPLE", "CREATE TABLE ITEMS (ID INTEGER PRIMARY KEY, NAME VARCHAR(20));\n"
                  "INSERT INTO ITEMS VALUES " +
        ", ".join("(%d, 'item %d')" % (i, i) for i in range(1, 301)) + ";\n")
    owner_must("vqgsetup SAMPLE create -t 1000 && vyrset VYRDBDFT=SAMPLE")
    costly = "SELECT COUNT(*) FROM ITEMS A, ITEMS B WHERE A.ID + B.ID = 301"
    done = owner_must("qghost -d SAMPLE " + shlex.quote(costly), "s\n")
    check("governed: 1" in done.stdout and "Job 1 is done" in done.stdout and "\n300\n"
          in done.stdout, "the query was not governed", done.shown)
    jobs = owner_must("vqgsetup SAMPLE jobs").stdout
    check(any(line.startswith("1 D ") and " VYRINST1 " in line for line in jobs.splitlines()),
          "the governor holds no finished job of the owner's", jobs)


# --- menuset, on the machine that batchsetup made ------------------------------------------------

def leave(term):
    """Out of every window, with nothing done."""
    deadline = time.time() + 30
    while "Leave the installer?" not in term.screen():
        check(time.time() < deadline, "menuset does not ask to leave", term.screen())
        term.keys("Enter" if "Discard the changes" in term.screen() else "F3")
        time.sleep(0.3)
    term.keys("Enter")


def menuset():
    step("menuset, from the installed tree, takes the instance that batchsetup made")
    term = Terminal("./menuset", PRODUCT + "/install", failure=StepFailed)
    try:
        term.wait_for("Create instances")
        term.keys("Tab", "Enter")        # Create...
        term.wait_for("Create Instances")
        term.keys("Down", "Space")       # Use an existing instance
        term.wait_for("Existing Instance")
        term.type(OWNER)
        term.keys("Tab", "Enter")
        # A name that it does not know is refused in the window; this one leads on to the
        # questions about the instance's features.
        deadline = time.time() + 20
        while "Existing Instance" in term.screen() and time.time() < deadline:
            time.sleep(0.2)
        shown = term.screen()
        check("Existing Instance" not in shown and "VYI1639E" not in shown,
              "menuset does not take the instance", shown)
        leave(term)
        shown = term.wait_for("EXIT=")
        check("EXIT=0" in shown, "menuset did not end well", shown)
    finally:
        term.close()
    check(not os.path.exists("/tmp/.menuset.lck"), "menuset left its lock")


def inside():
    copy_media_and_callers()
    hide_build_and_sources()
    install()
    check_installed_tree()
    for piece in (qrybench, catfixup, proclist, colregen, tsplist, srvaid, portcheck, jobquery,
                  configuration_library, configuration_agent, remote_server, sqlj, governor,
                  menuset):
        piece()
    print("== the whole run passed")


if __name__ == "__main__":
    if "--inside" in sys.argv:
        try:
            inside()
        except StepFailed as failure:
            print("FAILED: %s" % failure)
            sys.exit(1)
    elif os.geteuid() != 0 and not os.environ.get("CI"):
        print("[  SKIPPED ] only root can make a throwaway machine")
    else:
        os.chdir("/")
        sys.exit(subprocess.run([os.path.join(SOURCE, "scripts/sandbox"), sys.executable,
                                 os.path.abspath(__file__), BUILD, "--inside"]).returncode)
