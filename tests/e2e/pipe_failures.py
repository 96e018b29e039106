"""Pipe mode never reports a failed read or write as success.

Each case runs the program with its standard input or output set up to fail
and checks the exit status and what it says on standard error.

    pipe_failures.py PROGRAM
"""

import os
import signal
import subprocess
import sys
import tempfile
import time

WORKSHEET = b"1\n-6\n11\n-6\n\n2\n\n"
# Far more divisions than anyone reads: a program that misses a reader gone
# away goes on through them all.
ENDLESS = b"1\n-6\n11\n-6\n\n" + b"2\nx" * 300_000 + b"\n"


def close_stdin():
    os.close(0)


def close_stdout():
    os.close(1)


def ignore_sigpipe():
    signal.signal(signal.SIGPIPE, signal.SIG_IGN)


def run(program, stdin, stdout, preexec=None):
    """Exit status and standard error of one run; `stdin` is bytes or a
    descriptor, `stdout` a descriptor, None for a pipe nobody reads, or
    "gone" for a pipe whose reader has already gone."""
    with tempfile.TemporaryFile() as source:
        if isinstance(stdin, bytes):
            source.write(stdin)
            source.seek(0)
            stdin = source
        out = subprocess.PIPE if stdout == "gone" else stdout
        child = subprocess.Popen([program], stdin=stdin, stdout=out, stderr=subprocess.PIPE, preexec_fn=preexec)
        if stdout == "gone":
            child.stdout.close()
        try:
            _, error = child.communicate(timeout=20)
        except subprocess.TimeoutExpired:
            child.kill()
            child.communicate()
            return None, b"still running after 20 s"
        return child.returncode, error


def cases():
    full = os.open("/dev/full", os.O_WRONLY)
    null = os.open("/dev/null", os.O_WRONLY)
    directory = os.open("/", os.O_RDONLY)
    return [
        ("output to a full disk", WORKSHEET, full, None, 1, b"synthdiv: write error: No space left on device\n"),
        ("output closed", WORKSHEET, null, close_stdout, 1, b"synthdiv: write error: Bad file descriptor\n"),
        ("reader gone, SIGPIPE ignored", ENDLESS, "gone", ignore_sigpipe, 1, b""),
        ("input a directory", None, null, None, 1, b"synthdiv: read error: Is a directory\n"),
        ("input closed", WORKSHEET, null, close_stdin, 1, b"synthdiv: read error: Bad file descriptor\n"),
        ("end of input", WORKSHEET[:4], null, None, 0, b""),
    ], directory


def main(program):
    table, directory = cases()
    failures = 0
    for name, stdin, stdout, preexec, status, error in table:
        start = time.monotonic()
        got_status, got_error = run(program, directory if stdin is None else stdin, stdout, preexec)
        took = time.monotonic() - start
        if (got_status, got_error) != (status, error):
            failures += 1
            print(f"{name}: status {got_status}, standard error {got_error!r}; expected {status}, {error!r}")
        else:
            print(f"{name}: status {status} after {took * 1000:.0f} ms")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: pipe_failures.py PROGRAM")
    sys.exit(main(sys.argv[1]))
