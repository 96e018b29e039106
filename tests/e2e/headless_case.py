"""Runs one headless case: the program reads keys from a pipe and writes its
screens as text to another. A case file:

    # comment
    input: 1\\n-6\\n\\n2\\n      the bytes to pipe in, with Python string escapes
    exit: 0                     the exit status expected
    |Synthetic Division         the expected output, line by line;
    |<form feed>                a line holding a single form feed
"""

import subprocess
import sys

FORM_FEED_LINE = "<form feed>"


def parse(path):
    input_bytes, status, lines = b"", 0, []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("|"):
                lines.append("\f" if line[1:] == FORM_FEED_LINE else line[1:])
            elif line.startswith("input:"):
                text = line.partition(":")[2].strip()
                input_bytes = text.encode("latin-1").decode("unicode_escape").encode("latin-1")
            elif line.startswith("exit:"):
                status = int(line.partition(":")[2])
            elif line.strip() and not line.startswith("#"):
                raise ValueError(f"{path}: cannot read {line!r}")
    return input_bytes, status, "".join(line + "\n" for line in lines)


def main(program, path):
    input_bytes, status, expected = parse(path)
    result = subprocess.run([program], input=input_bytes, capture_output=True, timeout=20)
    actual = result.stdout.decode("utf-8", errors="replace")
    ok = True
    if actual != expected:
        ok = False
        print(f"{path}: output differs")
        print("expected:", *[f"|{line}" for line in expected.split("\n")], sep="\n")
        print("got:", *[f"|{line}" for line in actual.split("\n")], sep="\n")
    if result.returncode != status:
        ok = False
        print(f"{path}: exit status {result.returncode}, expected {status}")
    if result.stderr:
        print(f"{path}: standard error:\n{result.stderr.decode('utf-8', errors='replace')}")
    return 0 if ok else 1


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: headless_case.py PROGRAM CASE_FILE")
    sys.exit(main(sys.argv[1], sys.argv[2]))
