"""The installer engine: waiting for children, reading its texts and their output."""
import tempfile
from pathlib import Path

from harness import BUILD, Ratio, best, doubling, seconds

PROGRAM = BUILD / "bench/engine_bench"
CHILDREN = 200


def bench(*arguments):
    return seconds([PROGRAM, *map(str, arguments)])


def resource_file(directory, keys, text_bytes):
    path = Path(directory, f"{keys}-{text_bytes}.rcx")
    text = "x" * text_bytes
    path.write_text("".join(f'K_{n} "{text}"\n' for n in range(keys)))
    return path


def texts(keys, text_bytes):
    with tempfile.TemporaryDirectory() as directory:
        path = resource_file(directory, keys, text_bytes)
        return best(lambda: bench("resources", path))


def measure():
    ours = best(lambda: bench("children", CHILDREN)) / CHILDREN
    plain = best(lambda: bench("spawns", CHILDREN)) / CHILDREN
    yield Ratio("shell: a child waited for, against a bare spawn and 5 ms", ours, plain + 0.005, 1)
    yield doubling("shell: bytes of command output", lambda size: bench("output", size),
                   20_000_000)
    yield doubling("resources: keys", lambda size: texts(size, 8), 50_000)
    yield doubling("resources: bytes of text", lambda size: texts(1, size), 1_000_000)
    yield doubling("string: characters appended", lambda size: bench("append", size), 20_000_000)
