"""Runs one headless case: the program reads keys from a pipe and writes its
screens as text to another. A case file:

    # comment
    input: 1\\n-6\\n\\n2\\n      the bytes to pipe in, with Python string escapes
    input keys: 0x00..0xff      the same in the terminal cases' key notation
    input random: 65536 bytes, seed 3
    input random: 65536 bytes without "\\n\\r", seed 4
                                seeded random bytes (but for the given ones);
                                each such line is a run of its own
    exit: 0                     the exit status expected
    |Synthetic Division         the expected output, line by line;
    |<form feed>                a line holding a single form feed
    output: snapshots           instead of exact lines: the output is nothing
                                but screen snapshots (UTF-8 rows of at most 80
                                printable characters, at most 25 to a screen,
                                no trailing blanks, form feed lines between)

Whatever the input, nothing may be written to standard error but the one
line that tells of keys left unread when the run ends before the input does.
SYNTHDIV_RUNNER, when set, is a command put in front of the program (an
emulator for a program built for another machine).
"""

import random
import os
import re
import shlex
import subprocess
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
from tmux_pane import escaped, key_bytes  # noqa: E402

FORM_FEED_LINE = "<form feed>"
RANDOM = re.compile(r'(\d+) bytes(?: without "(.*)")?, seed (\d+)')


def random_bytes(spec):
    size, left_out, seed = RANDOM.fullmatch(spec).groups()
    generator = random.Random(int(seed))
    if left_out is None:
        return generator.randbytes(int(size))
    alphabet = sorted(set(range(256)) - set(escaped(left_out)))
    return bytes(generator.choices(alphabet, k=int(size)))


def parse(path):
    inputs, status, lines, shape_only = [], 0, [], False
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            key, _, value = line.partition(":")
            value = value.strip()
            if line.startswith("|"):
                lines.append("\f" if line[1:] == FORM_FEED_LINE else line[1:])
            elif key == "input":
                inputs.append(("", escaped(value)))
            elif key == "input keys":
                inputs.append(("", key_bytes(value.split())))
            elif key == "input random":
                inputs.append((f"[{value}] ", random_bytes(value)))
            elif key == "exit":
                status = int(value)
            elif key == "output" and value == "snapshots":
                shape_only = True
            elif line.strip() and not line.startswith("#"):
                raise ValueError(f"{path}: cannot read {line!r}")
    return inputs or [("", b"")], status, "".join(line + "\n" for line in lines), shape_only


UNREAD_NOTICE = re.compile(
    rb"synthdiv: the run ended with (more than )?\d+ lines? of input left unread; "
    rb"'synthdiv divide' divides one polynomial by many roots, and 'synthdiv sheet' many polynomials, one a line\n"
)
SCREEN_ROW = re.compile(r"[^\x00-\x1f\x7f-\x9f]{0,80}")


def not_snapshots(output):
    """What keeps the output from being screen snapshots alone, if anything."""
    try:
        text = output.decode("utf-8")
    except UnicodeDecodeError as error:
        return f"not UTF-8 at byte {error.start}"
    if not text:
        return "no snapshot at all"
    for number, snapshot in enumerate(text.split("\f\n"), 1):
        rows = snapshot.split("\n")
        if rows.pop() != "" or not rows:
            return f"snapshot {number} is empty or does not end its last row"
        if len(rows) > 25:
            return f"snapshot {number} has {len(rows)} rows"
        for row in rows:
            if not SCREEN_ROW.fullmatch(row) or row.endswith(" "):
                return f"snapshot {number} has a row that no screen shows: {row!r}"
    return None


def main(program, path):
    inputs, status, expected, shape_only = parse(path)
    command = shlex.split(os.environ.get("SYNTHDIV_RUNNER", "")) + [program]
    ok = True
    for label, input_bytes in inputs:
        result = subprocess.run(command, input=input_bytes, capture_output=True, timeout=20)
        if shape_only:
            problem = not_snapshots(result.stdout)
            if problem:
                ok = False
                print(f"{path}: {label}{problem}")
        else:
            actual = result.stdout.decode("utf-8", errors="replace")
            if actual != expected:
                ok = False
                print(f"{path}: {label}output differs")
                print("expected:", *[f"|{line}" for line in expected.split("\n")], sep="\n")
                print("got:", *[f"|{line}" for line in actual.split("\n")], sep="\n")
        if result.returncode != status:
            ok = False
            print(f"{path}: {label}exit status {result.returncode}, expected {status}")
        if result.stderr and not UNREAD_NOTICE.fullmatch(result.stderr):
            ok = False
            print(f"{path}: {label}standard error:\n{result.stderr.decode('utf-8', errors='replace')}")
    return 0 if ok else 1


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: headless_case.py PROGRAM CASE_FILE")
    sys.exit(main(sys.argv[1], sys.argv[2]))
