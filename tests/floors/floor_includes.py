"""Fails when a floor includes a header of a floor it may not see.

    python3 floor_includes.py <source root>

The floors and what each may include:
    app       -> app, worksheet, division, numtext, exact, console
    worksheet -> worksheet, division, numtext, exact, console
    division  -> division, numtext, exact, console
    numtext   -> numtext
    exact     -> exact (and Boost, a library like the standard one)
    devices   -> devices, console
    console   -> console
The devices (terminal, line mode, the page) are chosen in one place: only
the program's main and the page's main in app/ (with its views,
web_practice.cc) may include them. A test
(a file named *_test.cc) may also include the test doubles in tests/doubles/,
which nothing else may. Every quoted include in a floor's folder must name
its header from the source root, `"floor/header.h"`; a bare or relative name
could reach any folder unseen, so it counts as a breach too.
"""

import os
import re
import sys

MAY_INCLUDE = {
    "app": {"app", "worksheet", "division", "numtext", "exact", "console"},
    "worksheet": {"worksheet", "division", "numtext", "exact", "console"},
    "division": {"division", "numtext", "exact", "console"},
    "numtext": {"numtext"},
    "exact": {"exact"},
    "devices": {"devices", "console"},
    "console": {"console"},
}
# The files that choose a device, and what they may include besides.
# The page's views beside its terminal are part of the page's main: they
# write the factor chain in the page's glyphs.
DEVICE_CHOOSERS = {"app/main.cc": {"devices"}, "app/web_main.cc": {"devices"}, "app/web_practice.cc": {"devices"}}
TEST_DOUBLES = "tests/doubles/"

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_SUFFIXES = (".h", ".hh", ".hpp", ".cc", ".cpp", ".cxx", ".c", ".inc")


def allowed_for(floor, relative_path):
    return MAY_INCLUDE[floor] | DEVICE_CHOOSERS.get(relative_path, set())


def may_include(relative_path, allowed, header):
    parts = header.split("/")
    if ".." in parts or len(parts) < 2:
        return False
    if parts[0] in allowed:
        return True
    return header.startswith(TEST_DOUBLES) and relative_path.endswith("_test.cc")


def breaches(root):
    found = []
    for floor in MAY_INCLUDE:
        for folder, _, names in os.walk(os.path.join(root, floor)):
            for name in sorted(names):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(folder, name)
                relative = os.path.relpath(path, root).replace(os.sep, "/")
                allowed = allowed_for(floor, relative)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        quote, header = match.groups()
                        top = header.split("/", 1)[0]
                        if quote == "<" and top not in MAY_INCLUDE and top != "tests":
                            continue  # a system or library header
                        if may_include(relative, allowed, header):
                            continue
                        found.append(f"{relative}:{number}: {floor} may not include {header}")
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
