#!/usr/bin/env python3
"""The front-end examples, built and run from an installed tool set alone.

The tool set is installed into a fresh prefix; the C++ example is built there with the package
configuration only, and both examples run against a scratch machine under valgrind. The Python
example's record layouts are held against the headers' sizeof and offsetof.

usage: installed_tree.py SOURCE-DIR BUILD-DIR
"""
import ctypes
import os
import re
import shutil
import subprocess
import sys
import tempfile

SOURCE, BUILD = (os.path.abspath(path) for path in sys.argv[1:3])
PRODUCT_LIBRARIES = "opt/RIVave/V7.1/lib"


def run(arguments, **options):
    done = subprocess.run(arguments, capture_output=True, text=True, **options)
    if done.returncode != 0:
        sys.exit("%s ended with %d:\n%s%s" % (arguments, done.returncode, done.stdout,
                                                done.stderr))
    return done.stdout


def scratch_machine(directory):
    """The environment of a scratch machine made from the build."""
    lines = run([os.path.join(SOURCE, "scripts/scratch"), directory],
                env=dict(os.environ, VYR_BUILD=BUILD))
    output = run(["bash", "-c", lines + "\nenv -0"])
    return dict(entry.split("=", 1) for entry in output.split("\0") if "=" in entry)


def errors_of_library(log, strict):
    """The valgrind records of the log; unless strict, only those that reach libcfgapi."""
    records, current = [], []
    for line in log.splitlines():
        text = re.sub(r"^==\d+== ?", "", line)
        if not text.strip():
            if current:
                records.append(current)
            current = []
        elif line.startswith("=="):
            current.append(text)
    records.append(current)
    wanted = re.compile(r"Invalid|uninitialised|definitely lost|Mismatched|Syscall param")
    return ["\n".join(record) for record in records
            if record and wanted.search(record[0]) and not in_loader(record) and
            (strict or any("libcfgapi.so" in frame for frame in record))]


def in_loader(record):
    """Whether the record is the dynamic loader's own, where valgrind misreads its string
    functions: every frame of the first stack lies in it."""
    frames = []
    for line in record[1:]:
        if not line.strip().startswith(("at ", "by ")):
            break
        frames.append(line)
    return bool(frames) and all(re.search(r"\(dl-|\(rtld|ld-linux|\(str[a-z]*-", frame)
                                for frame in frames)


def under_valgrind(arguments, environment, strict, log):
    done = subprocess.run(["valgrind", "--leak-check=full", "--log-file=" + log] + arguments,
                          capture_output=True, text=True,
                          env=dict(environment, PYTHONMALLOC="malloc"))
    with open(log) as file:
        errors = errors_of_library(file.read(), strict)
    if done.returncode != 0 or errors:
        sys.exit("%s: status %d\n%s%s\n%s" % (arguments, done.returncode, done.stdout, done.stderr,
                                              "\n\n".join(errors)))
    return done.stdout


def expect(output, lines, what):
    missing = [line for line in lines if line not in output.splitlines()]
    if missing:
        sys.exit("%s lacks %s; it printed:\n%s" % (what, missing, output))


def layout_program(module, prefix, directory):
    """A program that prints the size of each record of the Python example, and the offset of
    each of its fields, as the installed headers declare them."""
    lines = ["#include <cstddef>", "#include <cstdio>", '#include "cfgapi/cfgapi.h"', "int main() {"]
    expected = []
    for record in module.RECORDS:
        name = record.__name__
        lines.append('std::printf("%s %%zu\\n", sizeof(struct %s));' % (name, name))
        expected.append("%s %d" % (name, ctypes.sizeof(record)))
        for field, _ in record._fields_:
            if field == "values" and name == "cfgAPPCData":
                continue  # The base of the C++ record.
            lines.append('std::printf("%s.%s %%zu\\n", offsetof(struct %s, %s));'
                         % (name, field, name, field))
            expected.append("%s.%s %d" % (name, field, getattr(record, field).offset))
    source = os.path.join(directory, "layouts.cpp")
    with open(source, "w") as file:
        file.write("\n".join(lines + ["}"]) + "\n")
    program = os.path.join(directory, "layouts")
    run(["c++", "-std=c++20", "-Wno-invalid-offsetof", "-I", os.path.join(prefix, "include"),
         source, "-o", program])
    return program, expected


def main():
    work = tempfile.mkdtemp(prefix="installed-tree.")
    try:
        prefix = os.path.join(work, "prefix")
        run(["cmake", "--install", BUILD, "--prefix", prefix, "--component", "toolset"])
        examples = os.path.join(prefix, "share/vyr/examples/frontend")
        machine = scratch_machine(os.path.join(work, "machine"))
        product = os.path.join(machine["VYR_ROOT"], PRODUCT_LIBRARIES)

        # The C++ example, from the installed tree and the package configuration alone.
        built = os.path.join(work, "frontend")
        run(["cmake", "-S", examples, "-B", built, "-G", "Ninja", "-DCMAKE_PREFIX_PATH=" + prefix,
             "-DVYR_PRODUCT_LIBRARY_DIR=" + product])
        run(["cmake", "--build", built])
        frontend = os.path.join(built, "cfgfrontend")
        output = under_valgrind([frontend, "SALES1", "dbhost", "50000"], machine, strict=True,
                                log=os.path.join(work, "cpp.valgrind"))
        expect(output, ["open: 0", "catalogue: 0", "node DBHOST00 protocol 3 system dbhost",
                        "  database SALES1 alias SALES1", "refusal: -3000", "close: 0",
                        "close again: -3000",
                        "CFA3000E The configuration library could not complete the request "
                        "(reason 32)."], "the C++ example")

        # The Python example, with the libraries of the prefix and of the product.
        script = os.path.join(examples, "frontend.py")
        # The guide runs it as a program.
        if not os.access(script, os.X_OK):
            sys.exit("the installed %s cannot be run as a program" % script)
        profile = os.path.join(work, "exported.prf")
        output = under_valgrind(
            [os.path.realpath(sys.executable), script, "--library",
             os.path.join(prefix, "lib/libcfgapi.so"), "--product", product, "PYDB", "dbhost",
             "50000", profile], machine, strict=False, log=os.path.join(work, "python.valgrind"))
        expect(output, ["open: 0", "catalogue PYDB: 0", "export: 0",
                        "  database PYDB at node DBHOST00", "uncatalogue: 0", "import: 0",
                        "configuration: 0", "diaglevel 3 to 4: 0", "diaglevel now 4", "close: 0",
                        "close again: -3000"], "the Python example")
        # The import brought back the database that the Python example uncatalogued.
        expect(run([frontend], env=machine), ["  database PYDB alias PYDB"], "the listing")

        sys.path.insert(0, examples)
        import frontend as module  # noqa: E402
        program, expected = layout_program(module, prefix, work)
        actual = run([program]).splitlines()
        differing = [(want, got) for want, got in zip(expected, actual) if want != got]
        if differing or len(actual) != len(expected):
            sys.exit("the Python records differ from the headers (Python, C++): %s" % differing)
        print("both examples build and run from the installed tree; %d layouts agree"
              % len(expected))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
