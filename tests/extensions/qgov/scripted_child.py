#!/usr/bin/env python3
"""Takes the place of the query window in the tests: follows a plan, and keeps what it got.

The hook starts it with the link's port. QGOV_CHILD_PLAN names the plan, one step a line:
  send HEX      sends the bytes at once
  trickle HEX   sends them one at a time
  read N        waits for N bytes of reply
  signal NAME   sends the signal to the process in QGOV_HOST_PID
  pause SECONDS does nothing for a while
  hold FILE     neither reads nor closes until FILE exists (at most a minute)
  close         closes the link
  noconnect     goes away without connecting
With QGOV_CHILD_UID set, it connects as that user. At the end it reads until the hook closes the
link, and writes all that it got, in hex, to QGOV_CHILD_OUTPUT.
"""
import encodings.idna  # noqa: F401 -- loaded before the child may become a user who cannot
import os
import signal
import socket
import sys
import time


def main():
    steps = [line.split() for line in open(os.environ["QGOV_CHILD_PLAN"]) if line.strip()]
    output = os.environ["QGOV_CHILD_OUTPUT"]
    if steps and steps[0][0] == "noconnect":
        open(output, "w").close()
        return
    result = open(output + ".part", "w")
    if "QGOV_CHILD_UID" in os.environ:
        os.setuid(int(os.environ["QGOV_CHILD_UID"]))
    link = socket.create_connection(("127.0.0.1", int(sys.argv[1])))
    got = bytearray()
    closed = False
    for step, *arguments in steps:
        if step == "send":
            link.sendall(bytes.fromhex("".join(arguments)))
        elif step == "trickle":
            for byte in bytes.fromhex("".join(arguments)):
                link.sendall(bytes([byte]))
                time.sleep(0.002)
        elif step == "read":
            wanted = len(got) + int(arguments[0])
            while len(got) < wanted:
                piece = link.recv(65536)
                if not piece:
                    break
                got += piece
        elif step == "signal":
            os.kill(int(os.environ["QGOV_HOST_PID"]), getattr(signal, "SIG" + arguments[0]))
        elif step == "pause":
            time.sleep(float(arguments[0]))
        elif step == "hold":
            deadline = time.monotonic() + 60
            while not os.path.exists(arguments[0]) and time.monotonic() < deadline:
                time.sleep(0.05)
        elif step == "close":
            link.close()
            closed = True
            break
    while not closed:
        try:
            piece = link.recv(65536)
        except ConnectionResetError:  # The hook closed with bytes of ours unread.
            break
        if not piece:
            break
        got += piece
    result.write(got.hex())
    result.close()
    os.rename(output + ".part", output)


main()
