"""The stand-in's state: adding an entry must not rewrite the directory."""
from harness import BUILD, doubling, scratch_machine, seconds

ADD_DATABASES = """
import ctypes, sys
libvyr, ca = ctypes.CDLL(sys.argv[1]), ctypes.create_string_buffer(136)
for n in range(int(sys.argv[2])):
    libvyr.sqlecadb_api(b"D%d" % n, b"", ord("1"), b"NODE", b"", b"", 0, b"", ca)
    assert ca.raw[12:16] == bytes(4)
"""


def add_databases(count):
    with scratch_machine() as (_, environment):
        return seconds(["python3", "-c", ADD_DATABASES, BUILD / "lib/libvyr.so", str(count)],
                       env=environment)


def measure():
    yield doubling("stand-in, directory entries added", add_databases, 10_000)
