#!/usr/bin/env python3
"""The manual pages as a reader meets them.

usage: manual_pages.py SOURCE-DIR BUILD-DIR render       every page renders without a warning
       manual_pages.py SOURCE-DIR BUILD-DIR example PAGE runs the EXAMPLE of PAGE as it reads,
                                                         on the throwaway machine it is in

An example is a terminal transcript: "$ " starts a command of the instance owner, "# " one of
root, "> " continues a command, and the other lines are what the commands print. Each command
must succeed and print the lines shown, in order; blanks are compared loosely, and "..." stands
for any number of lines. The pages of the installers start on the media, with nothing installed;
every other page starts on a server installed by batchsetup from the sample response file, as
the instance owner in its home, or as root in the administration server's home.
"""
import glob
import os
import re
import secrets
import shlex
import subprocess
import sys
import tempfile
import time

SOURCE, BUILD = (os.path.abspath(path) for path in sys.argv[1:3])
PAGES = os.path.join(SOURCE, "docs", "man")
MEDIA = os.path.join(BUILD, "media")
INSTALLERS = ("batchsetup.8", "batchsetup-response.5", "menuset.8")
OWNER, ADMIN = "vyrinst1", "vyradm1"
SECTIONS = ("NAME", "DESCRIPTION", "EXAMPLE")


def rendered(page, warnings=False):
    """The page as man shows it on a terminal of 100 columns, without highlighting."""
    command = ["groff", "-man", "-t", "-Tutf8", "-rLL=100n", "-P-cbou"]
    if warnings:
        command.append("-wall")
    result = subprocess.run(command + [page], capture_output=True, text=True,
                            env=dict(os.environ, LC_ALL="C.UTF-8"))
    return result.returncode, result.stdout, result.stderr


def render_all():
    failures = []
    pages = sorted(glob.glob(os.path.join(PAGES, "*.[1-8]")))
    for page in pages:
        status, text, warnings = rendered(page, warnings=True)
        name = os.path.basename(page)
        headings = set(re.findall(r"^([A-Z][A-Z ]+)$", text, re.M))
        wanted = SECTIONS + (("SYNOPSIS", "EXIT STATUS") if name[-1] in "18" else ())
        missing = [heading for heading in wanted if heading not in headings]
        if status or warnings or missing:
            failures.append("%s: status %d, missing %s\n%s" % (name, status, missing, warnings))
    if not pages:
        failures.append("no manual pages in " + PAGES)
    for failure in failures:
        print(failure)
    print("%d passed, %d failed" % (len(pages) - len(failures), len(failures)))
    return 1 if failures else 0


def transcript(page):
    """The commands of the page's example, each with its user and the lines it shows."""
    lines = rendered(page)[1].splitlines()
    start = lines.index("EXAMPLE") + 1
    end = next((i for i in range(start, len(lines)) if re.match(r"^\S", lines[i])), len(lines))
    commands = []
    for line in (line.strip() for line in lines[start:end]):
        if line[:2] in ("$ ", "# "):
            commands.append({"root": line[0] == "#", "text": line[2:], "shows": []})
        elif (line == ">" or line.startswith("> ")) and commands:
            commands[-1]["text"] += "\n" + line[2:]
        elif line and commands:
            commands[-1]["shows"].append(line)
    return commands


def loose(line):
    return " ".join(line.split())


def shows(expected, output):
    """Whether the output holds the expected lines in order, "..." standing for any lines."""
    actual = [loose(line) for line in output.splitlines() if line.strip()]
    at = 0
    skipping = False
    for line in expected:
        if line == "...":
            skipping = True
            continue
        while skipping and at < len(actual) and actual[at] != loose(line):
            at += 1
        if at >= len(actual) or actual[at] != loose(line):
            return False
        at += 1
        skipping = False
    return skipping or at == len(actual)


def install_server():
    with open(os.path.join(SOURCE, "installer/batch/sample/server.rsp")) as sample:
        responses = re.sub(r"@@[A-Z]+-PASSWORD@@", lambda _: secrets.token_hex(6), sample.read())
    private = os.open("/tmp/.menuset.rsp", os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o600)
    with open(private, "w") as file:
        file.write(responses)
    subprocess.run(["./batchsetup"], cwd=os.path.join(MEDIA, "install"), check=True,
                   stdout=subprocess.DEVNULL)


def script_of(commands, directory):
    """One shell that runs every command and marks where each one's output begins and ends."""
    parts = ["cd " + shlex.quote(directory)]
    for number, command in enumerate(commands):
        parts.append("echo '@@@ %d'\n%s\nstatus=$?; echo; echo \"@@@ status $status\""
                     % (number, command["text"]))
    return "\n".join(parts) + "\n"


def shell_for(page, root):
    """Where the example starts, and the shell that runs it there."""
    if os.path.basename(page) in INSTALLERS:
        return MEDIA, ["bash", "/tmp/example.sh"]
    install_server()
    profile = ". sqllib/vyrprofile && exec bash /tmp/example.sh"
    if root:
        return os.path.expanduser("~" + ADMIN), ["bash", "-c", profile]
    return os.path.expanduser("~" + OWNER), ["su", "-", OWNER, "-c", profile]


def run_commands(commands, page):
    root = commands[0]["root"]
    if any(command["root"] != root for command in commands):
        return "an example is either root's or the instance owner's"
    directory, shell = shell_for(page, root)
    with open("/tmp/example.sh", "w") as file:
        file.write(script_of(commands, directory))
    os.chmod("/tmp/example.sh", 0o644)
    output = subprocess.run(shell, cwd=directory, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, text=True, stdin=subprocess.DEVNULL).stdout
    pieces = re.split(r"^@@@ (\d+|status -?\d+)\n", output, flags=re.M)
    marks, texts = pieces[1::2], pieces[2::2]
    for number, command in enumerate(commands):
        if len(marks) < 2 * number + 2 or marks[2 * number] != str(number):
            return "the example ended before %r:\n%s" % (command["text"], output)
        if marks[2 * number + 1] != "status 0":
            return "%r ended with %s:\n%s" % (command["text"], marks[2 * number + 1], output)
        if not shows(command["shows"], texts[2 * number]):
            return "%r printed:\n%s\nnot:\n%s" % (command["text"], texts[2 * number],
                                                     "\n".join(command["shows"]))
    return ""


def run_in_terminal(commands):
    """menuset: the commands run in a terminal of 80 by 24, whose screen must show the lines."""
    script = "\n".join(command["text"] for command in commands)
    expected = [line for command in commands for line in command["shows"] if line != "..."]
    tmux = ["tmux", "-S", tempfile.mktemp(prefix="manual-pages.", dir="/tmp")]
    subprocess.run(tmux + ["new-session", "-d", "-x", "80", "-y", "24", "-c", MEDIA,
                           "bash -c %s; sleep 600" % shlex.quote(script)],
                   check=True, env=dict(os.environ, TERM="xterm"))
    try:
        screen = ""
        deadline = time.time() + 30
        while time.time() < deadline:
            screen = subprocess.run(tmux + ["capture-pane", "-p"], capture_output=True,
                                    text=True).stdout
            if all(loose(line) in loose(screen) for line in expected):
                return ""
            time.sleep(0.3)
        return "the screen never showed:\n%s\nit shows:\n%s" % ("\n".join(expected), screen)
    finally:
        subprocess.run(tmux + ["kill-server"], stderr=subprocess.DEVNULL)


def example(page):
    commands = transcript(page)
    if not commands:
        print("%s: no example" % page)
        return 1
    if os.path.basename(page) == "menuset.8":
        failure = run_in_terminal(commands)
    else:
        failure = run_commands(commands, page)
    print(failure or "%s: the example runs as it reads" % os.path.basename(page))
    return 1 if failure else 0


if __name__ == "__main__":
    if sys.argv[3:4] == ["render"]:
        sys.exit(render_all())
    sys.exit(example(sys.argv[4]))
