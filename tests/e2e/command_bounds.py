"""The commands' memory has bounds: an input without end is refused at the
bound it passes, with the bound's message, nothing written and status 2;
and memory that runs out anyway ends a command with one line and status 1,
never an abort.

    command_bounds.py PROGRAM
"""

import os
import resource
import subprocess
import sys
import tempfile

ENV = {**os.environ, "LANG": "C.UTF-8", "LC_ALL": ""}
# Far below what a problem file of the largest size keeps, far above what
# the program needs to start and write a small sheet.
DATA_LIMIT = 24 << 20


def limited():
    resource.setrlimit(resource.RLIMIT_DATA, (DATA_LIMIT, DATA_LIMIT))


def run(arguments, stdin=subprocess.DEVNULL, preexec=None):
    done = subprocess.run(arguments, stdin=stdin, capture_output=True, timeout=120, env=ENV, preexec_fn=preexec)
    return done.returncode, done.stdout, done.stderr.decode()


def main(program):
    failures = []

    def check(what, got, expected):
        if got != expected:
            failures.append(f"{what}:\n  got      {got!r}\n  expected {expected!r}")

    check("a file of one endless line", run([program, "sheet", "/dev/zero"]),
          (2, b"", "/dev/zero:1: a line longer than 65536 characters\n"))
    endless = subprocess.Popen(["yes", "1 2 : 3"], stdout=subprocess.PIPE)
    check("problems without end", run([program, "sheet", "--text", "-"], stdin=endless.stdout),
          (2, b"", "standard input: more than 100000 problems\n"))
    endless.kill()
    endless.wait()

    with tempfile.TemporaryDirectory() as folder:
        small = os.path.join(folder, "small.txt")
        with open(small, "w") as f:
            f.write("x^3 - 6x^2 + 11x - 6 : 2 3\n")
        status, page, _ = run([program, "sheet", small], preexec=limited)
        # A sanitizer's shadow memory alone passes the limit.
        limit_holds = status == 0 and page.startswith(b"<!DOCTYPE html>")
        if limit_holds:
            # Problems whose text alone passes the limit.
            large = os.path.join(folder, "large.txt")
            with open(large, "w") as f:
                line = "x" + " + x" * 120 + " : 1\n"
                f.write(line * (48_000_000 // len(line)))
            for arguments in (["sheet", large], ["sheet", "--text", large]):
                check(f"{arguments[:-1]} out of memory", run([program, *arguments], preexec=limited),
                      (1, b"", "synthdiv: out of memory\n"))

    for failure in failures:
        print("failed:", failure)
    if failures:
        return 1
    if not limit_holds:
        print(f"skipped: the program does not start under a {DATA_LIMIT >> 20} MiB data limit here")
        return 77
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
