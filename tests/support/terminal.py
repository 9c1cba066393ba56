"""A program on a real terminal: tmux runs it, is sent the keys a user would type, and gives the
screen back."""
import os
import stat
import subprocess
import time


def fix_dev_null():
    """tmux starts its server with daemon(), which needs /dev/null to be the device."""
    if os.path.exists("/dev/null") and stat.S_ISCHR(os.stat("/dev/null").st_mode):
        return
    node = "/tmp/null"
    if not os.path.exists(node):
        os.mknod(node, 0o666 | stat.S_IFCHR, os.makedev(1, 3))
    if not os.path.exists("/dev/null"):
        open("/dev/null", "w").close()
    subprocess.run(["mount", "--bind", node, "/dev/null"], check=True)


class Terminal:
    """A tmux session of WIDTH by HEIGHT that runs one program; a screen that never comes raises
    FAILURE."""

    opened = 0

    def __init__(self, command, directory, width=80, height=24, failure=AssertionError):
        Terminal.opened += 1
        fix_dev_null()
        self.failure = failure
        self.tmux = ["tmux", "-S", "/tmp/terminal-test.%d.%d.sock" % (os.getpid(), Terminal.opened)]
        subprocess.run(self.tmux + ["new-session", "-d", "-s", "t", "-x", str(width), "-y",
                                    str(height), "-c", directory,
                                    command + "; echo EXIT=$?; sleep 600"],
                       check=True, env=dict(os.environ, TERM="xterm"))

    def keys(self, *keys):
        for key in keys:
            subprocess.run(self.tmux + ["send-keys", "-t", "t", key], check=True)
            time.sleep(0.15)

    def type(self, text):
        # tmux takes an argument's last ";" for the end of its command, unless it is escaped.
        if text.endswith(";"):
            text = text[:-1] + "\\;"
        subprocess.run(self.tmux + ["send-keys", "-t", "t", "-l", text], check=True)
        time.sleep(0.15)

    def screen(self):
        return subprocess.run(self.tmux + ["capture-pane", "-t", "t", "-p"], check=True,
                              capture_output=True, text=True).stdout

    def wait_for(self, text, seconds=20):
        deadline = time.time() + seconds
        while time.time() < deadline:
            shown = self.screen()
            if text in shown:
                return shown
            time.sleep(0.2)
        raise self.failure("%r never showed; the screen is:\n%s" % (text, self.screen()))

    def close(self):
        subprocess.run(self.tmux + ["kill-server"], stderr=subprocess.DEVNULL)
