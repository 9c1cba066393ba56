"""usage: compile.py PREFIX TEXT-CATALOG HELP-CATALOG SOURCE...

Compiles message sources with gencat. In a source, a line that begins with a signed code holds
that code's text, and the indented lines after it hold its explanation. %1 to %9 stand for the
message's tokens. A line that begins with "#" is a comment.
"""
import re
import subprocess
import sys
from pathlib import Path


def read_messages(prefix, sources):
    texts, explanations = {}, {}
    for source in sources:
        for line_number, line in enumerate(Path(source).read_text().splitlines(), 1):
            start = re.fullmatch(r"([-+])(\d+) +(.+)", line)
            if start and int(start[2]) not in texts:
                number = int(start[2])
                severity = "E" if start[1] == "-" else "W"
                texts[number] = [f"{prefix}{number:04d}{severity} {start[3]}"]
            elif line.startswith(" ") and texts:
                explanations.setdefault(number, []).append(line.removeprefix("  "))
            elif line and not line.startswith("#"):
                sys.exit(f"{source}:{line_number}: not a message, or its number is taken")
    return texts, explanations


def write_catalog(path, messages):
    source = "$set 1\n"
    for number, lines in sorted(messages.items()):
        source += f"{number} " + "\\n".join(line.replace("\\", "\\\\") for line in lines) + "\n"
    subprocess.run(["gencat", "--new", path, "-"], input=source.encode(), check=True)


prefix, text_catalog, help_catalog, *sources = sys.argv[1:]
texts, explanations = read_messages(prefix, sources)
write_catalog(text_catalog, texts)
write_catalog(help_catalog, explanations)
