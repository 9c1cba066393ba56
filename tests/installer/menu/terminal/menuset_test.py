#!/usr/bin/env python3
"""menuset driven through a real terminal: tmux runs it at 80 by 24 on a throwaway machine, types
the keys a user would type and reads the screen back.

usage: menuset_test.py BUILD-DIR             runs the tests (as root: each makes its own machine)
       menuset_test.py BUILD-DIR --inside T  runs the scenario T on the machine it is in
"""
import json
import os
import pwd
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from terminal import Terminal  # noqa: E402

BUILD = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else ""
SOURCE = os.path.abspath(os.path.join(os.path.dirname(__file__), "../../../.."))
INSTALL = os.path.join(BUILD, "media", "install")

OWNER = {"user": "vyrinst1", "group": "vyrgrp1", "home": "/home/vyrinst1", "password": "Sesame7x"}
FENCED = {"user": "vyrfenc1", "group": "vyrfgrp1", "home": "/home/vyrfenc1", "password": "Fenced7x"}
SECOND = {"user": "vyrinst2", "group": "vyrgrp2", "home": "/home/vyrinst2", "password": "Second7x"}
SECOND_FENCED = {"user": "vyrfenc2", "group": "vyrfgrp2", "home": "/home/vyrfenc2",
                 "password": "Fenced8x"}

RESPONSES = """PROD = SERVER_LARGE
COMP = CLASS_DRIVER_SUPPORT
COMP = COPY_SERVICES
VYR.USER_NAME = vyrinst1
VYR.GROUP_NAME = vyrgrp1
VYR.HOME_DIRECTORY = /home/vyrinst1
VYR.PASSWORD = Sesame7x
UDF.USER_NAME = vyrfenc1
UDF.GROUP_NAME = vyrfgrp1
UDF.HOME_DIRECTORY = /home/vyrfenc1
UDF.PASSWORD = Fenced7x
"""


def replace_field(term, text, length=40):
    term.keys(*["BSpace"] * length)
    term.type(text)


def fill_account(term, account):
    """The account windows open on the user name; the ids are left to the system."""
    replace_field(term, account["user"])
    term.keys("Tab", "Tab")          # past the next-free-id box to the group
    replace_field(term, account["group"])
    term.keys("Tab", "Tab")
    replace_field(term, account["home"])
    term.keys("Tab")
    term.type(account["password"])
    term.keys("Tab")
    term.type(account["password"])


def create_instance(term, owner, fenced, protocols=None, features=None):
    """`protocols`, when given, runs in the owner's window once its fields are filled;
    `features` answers the feature steps, which are otherwise all declined."""
    term.wait_for("Create Instances")
    term.keys("Space")               # create a new instance
    term.wait_for("Instance Owner")
    fill_account(term, owner)
    if protocols:
        protocols(term)
    term.keys("F4")
    term.wait_for("Fenced User")
    fill_account(term, fenced)
    term.keys("F4")
    if fenced["user"] == owner["user"]:
        term.wait_for("VYI1750W")    # one account for both: OK keeps it so
        term.keys("Enter")
    if features:
        features(term)
    # Each feature that the installed packages call for asks its question: No to all.
    deadline = time.time() + 30
    while "(*) Create a new instance" not in term.screen():
        time.sleep(0.5)
        if "Do not" in term.screen() and "(*) Create a new instance" not in term.screen():
            term.keys("Down", "Space", "F4")
        if time.time() > deadline:
            raise AssertionError("the feature steps do not end:\n" + term.screen())
    shown = term.wait_for("(*) Create a new instance")
    assert "Fenced User" not in shown, shown
    term.keys("F4")                  # OK: warned that there is no administration server
    term.wait_for("VYI1755W")
    term.keys("Enter")
    summary = term.wait_for("Summary")
    term.keys("F4")
    term.wait_for("The installation starts now")
    term.keys("Enter")
    return summary


def machine_state():
    """What an install leaves: packages, accounts, groups and instances."""
    packages = subprocess.run(["pkginfo"], capture_output=True, text=True).stdout.split("\n")
    packages = sorted(line.split()[1] for line in packages if len(line.split()) > 1)
    users, groups = [], []
    for line in open("/etc/passwd"):
        name, _, _, gid, _, home, _ = line.rstrip("\n").split(":")
        if name.startswith("vyr"):
            users.append([name, home])
    for line in open("/etc/group"):
        if line.startswith("vyr"):
            groups.append(line.split(":")[0])
    listing = "/opt/RIVave/V7.1/instance/vyrilist"
    instances = subprocess.run([listing], capture_output=True, text=True).stdout.split() \
        if os.path.exists(listing) else []
    return {"packages": packages, "users": sorted(users), "groups": sorted(groups),
            "instances": sorted(name for name in instances if name.startswith("vyr"))}


def added_since(before):
    """What the machine has now that it did not have in `before`: a throwaway machine starts as a
    copy of this one, whatever that holds."""
    now = machine_state()
    return {key: [item for item in now[key] if item not in before[key]] for key in now}


def wrap_package_tool(behaviour):
    """Makes pkgadd behave as `behaviour` (a shell line) for the enterprise edition's package."""
    real = os.path.realpath("/usr/sbin/pkgadd")
    os.remove("/usr/sbin/pkgadd")
    with open("/usr/sbin/pkgadd", "w") as script:
        script.write("#!/bin/bash\ncase \"$*\" in *vyres71*) %s;; esac\n"
                     "exec -a pkgadd %s \"$@\"\n" % (behaviour, real))
    os.chmod("/usr/sbin/pkgadd", 0o755)


BINDERY_USER, BINDERY_PASSWORD = "netadm", "Bindery9"


def switch_ipx_on():
    """The IPX/SPX stack runs, and its file server knows the bindery user."""
    vyrsim = os.path.join(BUILD, "bin", "vyrsim")
    subprocess.run([vyrsim, "stack", "on", "ipxspx"], check=True)
    subprocess.run([vyrsim, "bindery", BINDERY_USER], input=BINDERY_PASSWORD + "\n",
                   text=True, check=True)


def register_at_file_server(term):
    """From the owner's filled window: both protocols are chosen by default; the instance is
    registered at the file server through the IPX/SPX details."""
    term.keys("Tab", "Enter")        # Properties
    shown = term.wait_for("Instance Protocols")
    term.keys("Up", "Up", "Up", "Up", "Up")   # back from the first radio to the IPX/SPX details
    term.keys("Enter")
    term.wait_for("Register at a file server")
    term.keys("Tab", "Space", "Tab", "Tab", "Tab")
    term.type(BINDERY_USER)
    term.keys("Tab")
    term.type(BINDERY_PASSWORD)
    term.keys("F4")                  # the details are verified and kept
    term.wait_for("Instance Protocols")
    term.keys("F4")
    term.wait_for("Instance Owner")
    return shown


def set_up_add_ons(term):
    """The warehouse agent with its default code page, after its warning, and a target database;
    then the query governor server with its database and its default service."""
    term.wait_for("Set up the warehouse agent")
    term.keys("F4")
    term.wait_for("Code page [819")
    term.keys("F4")
    term.wait_for("VYI1330W")
    term.keys("Enter")
    term.wait_for("Catalog the target database")
    term.keys("F4")
    term.wait_for("Target database name")
    for value in ("dbhost", "TGTNODE", "vyrc_tgt"):
        term.type(value)
        term.keys("Tab")
    term.type("TGTDB")
    term.keys("F4")
    term.wait_for("Create the query governor server")
    term.keys("F4")
    term.wait_for("Result table space")
    for value in ("QGDB", "QGTS", "/home/vyrinst1/qgts"):
        term.type(value)
        term.keys("Tab")
    term.type("QGRES")
    term.keys("F4")
    term.wait_for("Service name [vqg1")
    term.keys("F4")


def first_screen(term, governor=False, warehouse=False):
    shown = term.wait_for("Install Products")
    term.keys("Down", "Down")        # the enterprise edition
    term.keys("Space")
    shown = term.wait_for("[*] Enterprise edition")
    if governor:
        term.keys(*["Down"] * 6)     # on to the query governor server
        term.keys("Space")
        term.wait_for("[*] Query governor server")
    if warehouse:
        term.keys(*["Down"] * (2 if governor else 8))   # on to the warehouse agent
        term.keys("Space")
        term.wait_for("[*] Warehouse agent")
    term.keys("F4")
    if warehouse:
        shown = term.wait_for("Warehouse Agent Ports")
        term.keys("F4")              # the agent's default ports
    return shown


def use_existing_with_nothing_chosen(term, name):
    """The existing instance, with every feature declined: nothing is left to do, and the
    feature windows stay open until they are cancelled one by one."""
    term.wait_for("Use an existing instance")
    term.keys("Down", "Space")
    term.wait_for("Existing Instance")
    term.type(name)
    term.keys("F4")
    deadline = time.time() + 30
    while "Nothing was chosen" not in term.screen():
        time.sleep(0.5)
        if "Do not" in term.screen() and "Nothing was chosen" not in term.screen():
            term.keys("Down", "Space", "F4")
        if time.time() > deadline:
            raise AssertionError("no notice that nothing was chosen:\n" + term.screen())
    shown = term.screen()
    term.keys("Enter")
    while any(title in term.screen() for title in ("Existing Instance", "Warehouse", "Governor")):
        term.keys("F3")
        time.sleep(0.5)
        if time.time() > deadline:
            raise AssertionError("the feature windows do not close:\n" + term.screen())
    term.keys("Up")                  # back to the new instance's radio button
    return shown


def finish(term):
    """From the status report back to the main window, or to the product window that a first
    install opens again, then out of the installer."""
    term.keys("F4")
    deadline = time.time() + 20
    while not any(title in term.screen() for title in ("Install Products", "Vyr Installer")):
        if time.time() > deadline:
            raise AssertionError("no window after the status report:\n" + term.screen())
        time.sleep(0.2)
    term.keys("F3")
    deadline = time.time() + 20
    while "Leave the installer?" not in term.screen():
        if "Warning" in term.screen():
            term.keys("Enter")   # a warning that an account is not set up
        if time.time() > deadline:
            raise AssertionError("the installer does not ask to leave:\n" + term.screen())
        time.sleep(0.3)
    term.keys("Enter")
    return term.wait_for("EXIT=")


def bad_terminals():
    """A screen too small, no terminal at all, and a terminal that nothing knows."""
    result = {}
    run = subprocess.run(["./menuset"], cwd=INSTALL, capture_output=True, text=True,
                         stdin=subprocess.DEVNULL)
    result["pipe"] = [run.returncode, run.stdout + run.stderr, os.path.exists("/tmp/.menuset.lck")]
    for name, command, size in (("unknown", "TERM=nosuchterm ./menuset", (80, 24)),
                                ("small", "./menuset", (79, 23))):
        term = Terminal(command, INSTALL, *size)
        try:
            result[name] = [term.wait_for("EXIT="), os.path.exists("/tmp/.menuset.lck")]
        finally:
            term.close()
    # A terminal that goes away in the middle: the installer ends the run in order.
    term = Terminal("./menuset", INSTALL)
    term.wait_for("Install Products")
    term.close()
    deadline = time.time() + 10
    while time.time() < deadline and subprocess.run(["pgrep", "-x", "menuset"],
                                                    capture_output=True).returncode == 0:
        time.sleep(0.2)
    result["gone"] = [subprocess.run(["pgrep", "-x", "menuset"], capture_output=True).returncode
                      == 0, os.path.exists("/tmp/.menuset.lck")]
    print(json.dumps(result))


def random_keys():
    """Keys at random, and a very long input, on the windows that they reach."""
    import random
    chooser = random.Random(7)
    keys = ["Tab", "BTab", "Up", "Down", "Left", "Right", "Space", "Enter", "BSpace", "DC",
            "Home", "End", "PPage", "NPage", "F1", "F5", "a", "7", "/", "-", "Escape"]
    term = Terminal("./menuset", INSTALL)
    try:
        term.wait_for("Install Products")
        term.keys("Space", "F4")     # the client, on to the set-up window and its input fields
        term.wait_for("Create Instances")
        term.keys("Space")
        term.wait_for("Instance Owner")
        subprocess.run(term.tmux + ["send-keys", "-t", "t", "-l", "x" * 3000], check=True)
        for _ in range(300):
            subprocess.run(term.tmux + ["send-keys", "-t", "t", chooser.choice(keys)], check=True)
            time.sleep(0.01)
        time.sleep(2)
        shown = subprocess.run(term.tmux + ["capture-pane", "-t", "t", "-p", "-S", "-500"],
                               capture_output=True, text=True).stdout
        print(json.dumps({"screen": shown,
                          "alive": subprocess.run(["pgrep", "-x", "menuset"],
                                                  capture_output=True).returncode == 0}))
    finally:
        term.close()


def products_help():
    """The product window and the whole of its help, page by page."""
    term = Terminal("./menuset", INSTALL)
    try:
        window = term.wait_for("Install Products")
        term.keys("F1")
        term.wait_for("--- Help ---")
        pages = []
        for _ in range(30):             # until a page down shows nothing new
            time.sleep(0.3)
            if pages and term.screen() == pages[-1]:
                break
            pages.append(term.screen())
            term.keys("NPage")
        return {"window": window, "pages": pages}
    finally:
        term.close()


def tcpip_details(width, height):
    """The instance's TCP/IP details on a screen of WIDTH by HEIGHT: every label inside the
    window's frame, and the protocol window beneath as it was once the details close."""
    term = Terminal("./menuset", INSTALL, width, height)
    try:
        first_screen(term)
        term.wait_for("Create Instances")
        term.keys("Space")
        term.wait_for("Instance Owner")
        term.keys(*["Tab"] * 7)      # on to Properties
        term.keys("Enter")
        term.wait_for("Instance Protocols")
        beneath = term.screen()
        term.keys("Up", "Up", "Up", "Up", "Up")   # back from the first radio to TCP/IP's details
        term.keys("Enter")
        shown = term.wait_for("Fast communication port")
        term.keys("F3")              # closed unchanged
        term.wait_for("Instance Protocols")
        time.sleep(0.5)
        return {"details": shown, "beneath": beneath, "after": term.screen()}
    finally:
        term.close()


def client_alone():
    """The client row alone, no instance: the client's own packages, and its system links."""
    result = {}
    before = machine_state()
    term = Terminal("./menuset", INSTALL)
    try:
        term.wait_for("Install Products")
        term.keys("Space")           # the client, the first row
        term.wait_for("[*] Client")
        term.keys("F4")
        term.wait_for("Create Instances")
        term.keys("F4")              # no instance: warned that none exists yet
        term.wait_for("VYI1756W")
        term.keys("Enter")
        result["summary"] = term.wait_for("Summary")
        term.keys("F4")
        term.wait_for("The installation starts now")
        term.keys("Enter")
        result["notice"] = term.wait_for("Notice", 60)
        term.keys("Enter")
        result["status"] = term.wait_for("Status")
        result["exit"] = finish(term)
        result["state"] = added_since(before)
        result["links"] = os.path.islink("/usr/lib/libvyr.so")
        result["lock"] = os.path.exists("/tmp/.menuset.lck")
    finally:
        term.close()
    print(json.dumps(result))


def inside(scenario):
    if scenario == "bad":
        return bad_terminals()
    if scenario == "client":
        return client_alone()
    if scenario == "random":
        return random_keys()
    if scenario == "products-help":
        print(json.dumps(products_help()))
        return
    if scenario == "tcpip":
        print(json.dumps([tcpip_details(80, 24), tcpip_details(132, 43)]))
        return
    result = {}
    before = machine_state()
    menuset = "./menuset"
    if scenario in ("cancel", "fail"):
        wrap_package_tool("sleep 30" if scenario == "cancel" else "exit 3")
    if scenario == "ipx":
        switch_ipx_on()
    term = Terminal(menuset, INSTALL)
    try:
        shown = first_screen(term, governor=scenario == "add-ons",
                             warehouse=scenario in ("add-ons", "second"))
        if scenario == "add-ons":
            result["ports"] = shown
            create_instance(term, OWNER, FENCED, features=set_up_add_ons)
        elif scenario == "ipx":
            def protocols(term):
                result["protocols"] = register_at_file_server(term)
            result["summary"] = create_instance(term, OWNER, OWNER, protocols)
        else:
            create_instance(term, OWNER, FENCED)
        if scenario == "cancel":
            term.wait_for("Cancel ]")
            shown = term.wait_for("Enterprise edition", 30)
            term.keys("Enter")   # Cancel of the running command
            result["stopped"] = term.wait_for("stopped")
        elif scenario == "fail":
            result["failed"] = term.wait_for("failed", 40)
        else:
            term.wait_for("Notice", 60)
        term.keys("Enter")
        result["status"] = term.wait_for("Status")
        term.keys("End")
        result["status_end"] = term.screen()
        result["exit"] = finish(term)
        if scenario == "second":
            term.close()
            term = Terminal(menuset, INSTALL)
            term.wait_for("Create instances")
            term.keys("Tab")     # from Install to Create
            term.keys("Enter")
            result["empty"] = use_existing_with_nothing_chosen(term, OWNER["user"])
            create_instance(term, SECOND, SECOND_FENCED)
            term.wait_for("Notice", 60)
            term.keys("Enter")
            term.wait_for("Status")
            result["exit"] = finish(term)
        if scenario == "add-ons":
            result["addons"] = open("/var/vyr/v71/addons.reg").read()
            result["services"] = open("/etc/services").read()
            # Only what was catalogued can be uncatalogued.
            result["uncatalog"] = subprocess.run(
                ["./vyriexec", OWNER["user"], ". sqllib/vyrprofile; vyr uncatalog database TGTDB"
                 " && vyr uncatalog node TGTNODE"], cwd=INSTALL, capture_output=True,
                text=True).returncode
        if scenario == "ipx":
            # The owner's registration is the owner's own, in a file the owner keeps.
            record = os.path.join(OWNER["home"], "sqllib", "addons.reg")
            result["addons"] = open(record).read()
            result["addons_owner"] = pwd.getpwuid(os.stat(record).st_uid).pw_name
        result["lock"] = os.path.exists("/tmp/.menuset.lck")
        result["log"] = open("/tmp/vyrsetup.log").read() if os.path.exists("/tmp/vyrsetup.log") else ""
        result["state"] = added_since(before)
    except AssertionError:
        # What the machine was doing when the screen stopped: for the message of the failure.
        print(subprocess.run(["ps", "-ef", "--forest"], capture_output=True, text=True).stdout)
        if os.path.exists("/tmp/vyrsetup.log"):
            print(open("/tmp/vyrsetup.log").read()[-3000:])
        raise
    finally:
        term.close()
    print(json.dumps(result))


def batch_inside():
    before = machine_state()
    with open("/tmp/.menuset.rsp", "w") as rsp:
        rsp.write(RESPONSES)
    os.chmod("/tmp/.menuset.rsp", 0o600)
    run = subprocess.run(["./batchsetup"], cwd=INSTALL, capture_output=True, text=True)
    print(json.dumps({"status": run.returncode, "state": added_since(before),
                      "output": run.stdout[-2000:]}))


class MenusetTest(unittest.TestCase):
    def on_machine(self, *arguments):
        run = subprocess.run([os.path.join(SOURCE, "scripts/sandbox"), sys.executable,
                              os.path.abspath(__file__), BUILD] + list(arguments),
                             capture_output=True, text=True, timeout=280, cwd=INSTALL)
        self.assertEqual(run.returncode, 0, run.stdout[-3000:] + run.stderr[-3000:])
        return json.loads(run.stdout.strip().split("\n")[-1])

    def test_the_products_help_tells_the_rows_that_the_window_offers(self):
        shown = self.on_machine("--inside", "products-help")
        rows = re.findall(r"\[[ *]\] (\S[^:|]*?)\s{2,}", shown["window"])
        self.assertIn("Query governor server", rows)
        help_text = " ".join(line.strip("| ") for page in shown["pages"]
                             for line in page.split("\n"))
        for row in rows:
            self.assertIn(row + ":", help_text)
        for absent in ("Personal edition:", "Personal host gateway edition:",
                       "Data links edition:", "Relational connectors", "life sciences"):
            self.assertNotIn(absent, help_text)
        self.assertIn("only when the installation", help_text)

    def test_the_tcpip_details_stay_inside_their_frame_at_two_sizes(self):
        for screens in self.on_machine("--inside", "tcpip"):
            details = screens["details"].split("\n")
            top = next(y for y, line in enumerate(details) if "--- TCP/IP ---" in line)
            left = details[top].index("+--- TCP/IP")
            right = details[top].index("+", left + 1)
            bottom = next(y for y in range(top + 1, len(details)) if details[y][left] == "+")
            for line in details[top + 1:bottom]:
                self.assertEqual((line[left], line[right]), ("|", "|"), screens["details"])
            self.assertTrue(any("Fast communication port" in line[left:right]
                                for line in details[top:bottom]), screens["details"])
            self.assertEqual(screens["after"], screens["beneath"])

    def test_a_server_install_leaves_what_batchsetup_leaves(self):
        menu = self.on_machine("--inside", "install")
        batch = self.on_machine("--batch")
        self.assertEqual(batch["status"], 0, batch["output"])
        self.assertIn("EXIT=0", menu["exit"])
        self.assertFalse(menu["lock"])
        # The host gateway comes with the enterprise edition by default, and the response file
        # has no component value that names it.
        expected = dict(batch["state"], packages=sorted(batch["state"]["packages"] + ["vyrgw71"]))
        self.assertEqual(menu["state"], expected)
        self.assertIn("vyrinst1", menu["state"]["instances"])
        self.assertNotIn("Sesame7x", menu["log"])

    def test_a_client_alone_installs_with_its_system_links(self):
        menu = self.on_machine("--inside", "client")
        self.assertIn("ended successfully", menu["notice"])
        self.assertRegex(menu["status"], r"System links of the product\s+done")
        self.assertIn("EXIT=0", menu["exit"])
        self.assertEqual(menu["state"]["packages"],
                         ["vyrbas71", "vyrcl71", "vyrjdbc71", "vyrldap71"])
        self.assertEqual(menu["state"]["instances"], [])
        self.assertTrue(menu["links"])
        self.assertFalse(menu["lock"])

    def test_a_bad_terminal_gives_a_clear_message_and_leaves_no_lock(self):
        bad = self.on_machine("--inside", "bad")
        # As menuset(8) tells: status 24 without a usable terminal, and on a small screen
        # status 0 with the message alone, no window.
        status, output, locked = bad["pipe"]
        self.assertEqual(status, 24)
        self.assertIn("Internal error: VYI1521E The screen cannot be set up", output)
        self.assertFalse(locked)
        screen, locked = bad["unknown"]
        self.assertIn("Internal error: VYI1521E The screen cannot be set up", screen)
        self.assertIn("EXIT=24", screen)
        self.assertFalse(locked)
        screen, locked = bad["small"]
        self.assertIn("Internal error: VYI1520E", screen)
        self.assertIn("at least 24 lines and 80 columns", screen)
        self.assertNotIn("+---", screen)
        self.assertIn("EXIT=0", screen)
        self.assertFalse(locked)
        running, locked = bad["gone"]
        self.assertFalse(running, "the installer outlives its terminal")
        self.assertFalse(locked)

    def test_random_keys_and_long_input_never_end_in_an_internal_error(self):
        result = self.on_machine("--inside", "random")
        self.assertNotIn("Internal error", result["screen"])
        self.assertTrue(result["alive"] or "EXIT=0" in result["screen"], result["screen"])

    def test_a_second_run_adds_an_instance_through_create(self):
        # Before it, the existing instance is taken up with no feature chosen, and let go.
        menu = self.on_machine("--inside", "second")
        self.assertIn("EXIT=0", menu["exit"])
        self.assertIn("Nothing was chosen", menu["empty"])
        self.assertEqual(menu["state"]["instances"], ["vyrinst1", "vyrinst2"])

    def test_the_add_on_features_get_their_services_and_databases(self):
        menu = self.on_machine("--inside", "add-ons")
        self.assertIn("EXIT=0", menu["exit"])
        self.assertIn("[11001", menu["ports"])
        self.assertRegex(menu["services"], r"vwd\s+11001/tcp")
        self.assertRegex(menu["services"], r"vwlogger\s+11002/tcp")
        self.assertEqual(menu["uncatalog"], 0)
        self.assertRegex(menu["services"], r"vqg1\s+55000/tcp")
        self.assertIn("vqg.vyrinst1=server service vqg1", menu["addons"])
        for task in ("Catalog the target database", "Create the query governor server",
                     "Set up the query governor database"):
            self.assertRegex(menu["log"], task + r"\s+done")
        self.assertNotIn("Ended with exit code", menu["log"])

    def test_an_instance_on_ipx_registered_at_a_file_server_with_one_account(self):
        menu = self.on_machine("--inside", "ipx")
        self.assertIn("EXIT=0", menu["exit"])
        # The owner's defaults choose both protocols, and the protocol window shows them chosen.
        self.assertIn("[*] TCP/IP", menu["protocols"])
        self.assertIn("[*] IPX/SPX", menu["protocols"])
        # The file server's user is the one typed, not the instance owner.
        self.assertIn("bindery.vyrinst1=%s" % BINDERY_USER, menu["addons"])
        self.assertEqual(menu["addons_owner"], OWNER["user"])
        # The fenced user is the owner's account, made once.
        self.assertEqual(menu["state"]["users"], [["vyrinst1", "/home/vyrinst1"]])
        self.assertEqual(menu["state"]["instances"], ["vyrinst1"])
        self.assertNotIn("Ended with exit code", menu["log"])
        self.assertNotIn(BINDERY_PASSWORD, menu["log"])

    def test_a_cancelled_run_reports_and_rolls_back(self):
        menu = self.on_machine("--inside", "cancel")
        self.assertIn("EXIT=0", menu["exit"])
        self.assertNotIn("vyres71", menu["state"]["packages"])
        self.assertEqual(menu["state"]["instances"], [])

    def test_a_failing_task_reports_and_rolls_back(self):
        menu = self.on_machine("--inside", "fail")
        self.assertIn("EXIT=0", menu["exit"])
        self.assertIn("failed", (menu["status"] + menu["status_end"]).lower())
        self.assertEqual(menu["state"]["instances"], [])
        self.assertEqual(menu["state"]["users"], [])


if __name__ == "__main__":
    if "--inside" in sys.argv:
        inside(sys.argv[sys.argv.index("--inside") + 1])
    elif "--batch" in sys.argv:
        batch_inside()
    elif os.geteuid() != 0 and not os.environ.get("CI"):
        print("[  SKIPPED ] only root can make a throwaway machine")
    else:
        unittest.main(argv=[sys.argv[0]] + sys.argv[2:], verbosity=2)
