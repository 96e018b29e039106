"""The end of `make test`: every test that was skipped, by build, each with
the reason its own output gives, so that a part that could not run here is
never passed over in silence.

    tests/skipped_summary.py FOLDER

FOLDER holds ctest's JUnit report of each preset it ran (`<preset>.xml`,
from --output-junit), which keeps every test's output, skipped ones too.
"""

import re
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

# The lines a skipping test prints to say why: what is missing, what cannot
# be done here, or that it skipped and for what.
TELLS_WHY = re.compile(r"skip|missing|not installed|cannot|could not|unable", re.IGNORECASE)
# GoogleTest's own lines around a skip, which name the test and not the reason.
FRAMEWORK = re.compile(r"^\[ *[A-Z=-]+ *\]")


def reason(output):
    lines = [line.strip() for line in output.splitlines()]
    # GTEST_SKIP: its message follows the line "<file>:<line>: Skipped".
    for index, line in enumerate(lines):
        if line.endswith(": Skipped"):
            message = []
            for following in lines[index + 1 :]:
                if not following or FRAMEWORK.match(following):
                    break
                message.append(following)
            if message:
                return " ".join(message)
    told = [line for line in lines if TELLS_WHY.search(line) and not FRAMEWORK.match(line)]
    if told:
        return "; ".join(told)
    said = [line for line in lines if line and not FRAMEWORK.match(line)]
    return said[-1] if said else "its output gives no reason"


def skipped(report):
    """(test, reason) for each test of one ctest run that did not run."""
    for case in ElementTree.parse(report).getroot().iter("testcase"):
        if case.get("status") == "notrun":
            yield case.get("name"), reason(case.findtext("system-out") or "")


def main(folder):
    lines = [f"{report.stem}: {test}: {why}"
             for report in sorted(Path(folder).glob("*.xml"))
             for test, why in skipped(report)]
    if not lines:
        print("make test: every part ran, nothing was skipped")
    else:
        print("make test: these were SKIPPED, each with the reason its output gives:")
        for line in lines:
            print(f"  {line}")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: skipped_summary.py FOLDER")
    sys.exit(main(sys.argv[1]))
