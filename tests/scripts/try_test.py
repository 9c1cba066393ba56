#!/usr/bin/env python3
"""scripts/try on a terminal, as a newcomer runs it: the shell that it leaves has the instance's
tools at hand, and `exit` ends it quietly, with status 0.

usage: try_test.py SOURCE-DIR BUILD-DIR   (as root, on a throwaway machine)
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../support"))
from terminal import Terminal  # noqa: E402

SOURCE, BUILD = (os.path.abspath(path) for path in sys.argv[1:3])


def main():
    term = Terminal("VYR_BUILD=%s scripts/try" % BUILD, SOURCE, width=100, height=40)
    try:
        term.wait_for("'exit' ends it.", 240)
        term.type("qrybench -d SAMPLE")
        term.keys("Enter")
        term.wait_for("QRYBENCH>")
        term.type("SELECT COUNT(*) FROM CREW;")
        term.keys("Enter")
        term.type("quit")
        term.keys("Enter")
        term.wait_for("Number of rows retrieved is:        1")
        term.type("exit")
        term.keys("Enter")
        shown = term.wait_for("EXIT=")
    finally:
        term.close()
    tail = shown[shown.rindex("$ exit"):]
    if tail.split() != ["$", "exit", "EXIT=0"]:
        raise SystemExit("the shell did not end quietly:\n" + shown)


if __name__ == "__main__":
    main()
