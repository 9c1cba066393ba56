"""usage: sql_package.py SOURCE BIND-FILE HEADER

Makes a program's bind file and the package identifier that its code carries from one source, so
that the two cannot drift apart. The source is a bind file without its token; the token is taken
from the source's own digest, and so changes whenever a section does.
"""
import hashlib
import sys
from pathlib import Path

source, bind_file, header = sys.argv[1:]
lines = Path(source).read_text().splitlines()
fields = {}
body = []
for line in lines:
    words = line.split()
    if words and words[0] in ("package", "creator", "options"):
        fields[words[0]] = words[1] if len(words) > 1 else ""
    if line.strip() and not line.lstrip().startswith("#"):
        body.append(line.strip())

package = fields["package"].upper()
creator = fields.get("creator", "NULLID").upper()
options = fields.get("options", "")
if len(package) > 8 or len(creator) > 8 or len(options) > 8:
    sys.exit(f"{source}: the package name, creator and options take at most 8 characters")
token = hashlib.sha256("\n".join(body).encode()).hexdigest()[:8]

Path(bind_file).write_text("VYR BIND 1\n" + "\n".join(body + [f"token {token}"]) + "\n")


def chars(text, width):
    return "{" + ", ".join(f"'{c}'" for c in text.ljust(width)) + "}"


Path(header).write_text(f"""// Made from {Path(source).name} by the build. The bind file {Path(bind_file).name} has the same token.
#pragma once

#include "platform/program_id.h"

struct PackageIdentity {{
  sqla_program_id program;
  sqla_rtinfo runTime;
}};
static_assert(sizeof(PackageIdentity) == sizeof(sqla_program_id) + sizeof(sqla_rtinfo));

inline constexpr PackageIdentity kPackageIdentity = {{
    {{42, {chars("ADAJAH", 6)}, {chars(package, 8)}, {chars(token, 8)}, {chars(options, 8)}, 8,
     {chars(creator, 8)}, {{}}}},
    {{{chars("SQLARTIN", 8)}, 4, {chars("", 4)}}},
}};
""")
