"""jobquery walks the script profile once: 50,000 scripts cost about twice 25,000."""
import struct

from harness import best, doubling, run, scratch_machine, seconds

KEY = b"scriptPathName"


def cell(head, body, size):
    return (head + body).ljust(size, b"\0")


def script_profile(install, count):
    """The bytes of a script profile with `count` scripts, as the product writes it."""
    names = [KEY] + [str(n).encode() for n in range(1, count + 1)]
    offsets, position = {}, 0
    for name in names:
        offsets[name] = position
        position += 4 * ((len(name) + 12) // 4)
    cells = []
    for index, name in enumerate(names):
        nxt = offsets[names[index + 1]] if index + 1 < len(names) else 0
        size = 4 * ((len(name) + 12) // 4)
        cells.append(cell(struct.pack("<II", nxt, count if name == KEY else 1), name + b"\0", size))
    for n in range(1, count + 1):
        path = f"{install}/scripts/job{n}.sh".encode() + b"\0"
        key_size = 4 * ((len(path) + 19) // 4)
        more = 0 if n == count else position + 12 + key_size
        cells.append(struct.pack("<III", more, offsets[str(n).encode()], position + 12))
        cells.append(cell(struct.pack("<IIII", 0, offsets[KEY], len(path), 0), path, key_size))
        position += 12 + key_size
    block = b"".join(cells)
    return struct.pack("<III", 0x03010000, len(block), len(block)) + block


def list_scripts(count):
    with scratch_machine() as (root, environment):
        install = root / "home/inst1/sqllib"
        (install / "vyrscrip.prf").write_bytes(script_profile(install, count))
        assert run(["jobquery"], env=environment).count("\n") == count
        return best(lambda: seconds(["jobquery"], env=environment))


def measure():
    yield doubling("jobquery, scripts listed", list_scripts, 50_000)
