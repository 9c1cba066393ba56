"""menuset at rest and at a key: a key pressed after a long idle is drawn within 20 ms, and an
idle installer uses next to no processor time. The installer runs as root on a throwaway machine,
in tmux at 80 by 24; this module runs itself there."""
import json
import os
import stat
import subprocess
import sys
import time

IDLE = 5.0  # seconds the installer sits still before each measurement
KEYS = 5


def tmux(*arguments):
    return subprocess.run(["tmux", "-S", "/tmp/menuset-bench.sock", *arguments], check=True,
                          capture_output=True, text=True).stdout


def screen():
    return tmux("capture-pane", "-t", "b", "-p")


def wait_for(text, seconds=30):
    deadline = time.time() + seconds
    while text not in screen():
        if time.time() > deadline:
            raise RuntimeError(f"{text!r} never showed:\n{screen()}")
        time.sleep(0.05)


def cpu_seconds(pid):
    fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def probe(install):
    if not stat.S_ISCHR(os.stat("/dev/null").st_mode):  # tmux's daemon() needs the device
        os.mknod("/tmp/null", 0o666 | stat.S_IFCHR, os.makedev(1, 3))
        subprocess.run(["mount", "--bind", "/tmp/null", "/dev/null"], check=True)
    tmux("new-session", "-d", "-s", "b", "-x", "80", "-y", "24", "-c", install,
         "TERM=xterm ./menuset; sleep 600")
    wait_for("Install Products")
    pid = int(subprocess.run(["pgrep", "-x", "menuset"], capture_output=True, text=True)
              .stdout.split()[0])
    time.sleep(1)
    before = cpu_seconds(pid)
    time.sleep(IDLE)
    idle = cpu_seconds(pid) - before
    latencies = []
    for n in range(KEYS):
        time.sleep(IDLE / KEYS)
        marked = "[*] Client" in screen()
        start = time.perf_counter()
        tmux("send-keys", "-t", "b", "Space")
        while ("[*] Client" in screen()) == marked:
            pass
        latencies.append(time.perf_counter() - start)
    print(json.dumps({"idle": idle, "key": max(latencies)}))


def measure():
    from harness import BUILD, SOURCE, Ratio
    install = BUILD / "media/install"
    output = subprocess.run([SOURCE / "scripts/sandbox", sys.executable, __file__, install],
                            check=True, capture_output=True, text=True, cwd=install).stdout
    figures = json.loads(output.strip().split("\n")[-1])
    yield Ratio("menuset: slowest of 5 keys after idling, against 20 ms", figures["key"], 0.020, 1)
    yield Ratio(f"menuset: processor time in {IDLE:.0f} s idle, against 1%", figures["idle"],
                IDLE / 100, 1)


if __name__ == "__main__":
    probe(sys.argv[1])
