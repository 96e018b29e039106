"""Fails when a floor includes a header of a floor it may not see.

    python3 floor_includes.py <source root>

The floors and what each may include:
    app      -> app, division, numtext, console
    division -> division, numtext, console
    numtext  -> numtext
    console  -> console
Every quoted include in a floor's folder (tests included) must name its
header from the source root, `"floor/header.h"`; a bare or relative name
could reach any folder unseen, so it counts as a breach too.
"""

import os
import re
import sys

MAY_INCLUDE = {
    "app": {"app", "division", "numtext", "console"},
    "division": {"division", "numtext", "console"},
    "numtext": {"numtext"},
    "console": {"console"},
}

# Breaches allowed where they stand, so that no new one can join them: none.
KNOWN = set()

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_SUFFIXES = (".h", ".hh", ".hpp", ".cc", ".cpp", ".cxx", ".c", ".inc")


def breaches(root):
    found = []
    for floor, allowed in MAY_INCLUDE.items():
        for folder, _, names in os.walk(os.path.join(root, floor)):
            for name in sorted(names):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        quote, header = match.groups()
                        top = header.split("/", 1)[0]
                        if quote == "<" and top not in MAY_INCLUDE:
                            continue  # a system or library header
                        if "/" in header and ".." not in header.split("/") and top in allowed:
                            continue
                        if (floor, header) in KNOWN:
                            continue
                        found.append(f"{os.path.relpath(path, root)}:{number}: {floor} may not include {header}")
    return found


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    found = breaches(sys.argv[1])
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} include(s) reach outside their floor")
        return 1
    print("every include stays within its floor")
    return 0


if __name__ == "__main__":
    sys.exit(main())
