"""The program's command line: --help and --version answer on standard
output, anything else is refused on standard error with status 2, and none
of them touches the terminal (no escape sequence, the modes unchanged).

    command_line_test.py PROGRAM
"""

import os
import select
import signal
import subprocess
import sys
import termios


def through_pipes(program, *arguments):
    done = subprocess.run([program, *arguments], stdin=subprocess.DEVNULL, capture_output=True, timeout=10)
    return done.returncode, done.stdout.decode(), done.stderr.decode()


def on_a_terminal(program, *arguments):
    """Everything the program writes to a pseudo-terminal it runs on, and
    whether the terminal's modes were the same afterwards."""
    pid, master = os.forkpty()
    if pid == 0:
        os.environ["TERM"] = "xterm"
        os.execv(program, [program, *arguments])
    before = termios.tcgetattr(master)
    out = b""
    while True:
        if not select.select([master], [], [], 10)[0]:
            os.kill(pid, signal.SIGKILL)  # it waits for keys: it took the terminal over
            break
        try:
            chunk = os.read(master, 4096)
        except OSError:  # EIO: the program has gone and closed its side
            break
        if not chunk:
            break
        out += chunk
    _, status = os.waitpid(pid, 0)
    same = termios.tcgetattr(master) == before
    os.close(master)
    return os.waitstatus_to_exitcode(status), out, same


def main(program):
    failures = []

    def check(what, condition):
        if not condition:
            failures.append(what)

    status, out, err = through_pipes(program, "--help")
    out_help = out
    check("--help exits 0", status == 0)
    check("--help prints a usage on standard output", out.startswith("Usage: synthdiv") and err == "")
    check("--help says how to end the program", "empty root" in out)

    status, out, err = through_pipes(program, "--version")
    check("--version exits 0 and prints the name and version",
          status == 0 and out.startswith("synthdiv ") and out.count("\n") == 1 and err == "")

    for short, long in (("-h", "--help"), ("-V", "--version")):
        check(f"{short} answers as {long}", through_pipes(program, short) == through_pipes(program, long))

    # The usage's own example, run: it shows the division once, then the
    # screen the empty root leaves.
    example = next(line for line in out_help.splitlines() if line.strip().startswith("printf"))
    done = subprocess.run(["sh", "-c", example.strip().replace("| synthdiv", f"| '{program}'")],
                          capture_output=True, timeout=10)
    check("the usage's example shows its division once",
          done.returncode == 0 and done.stdout.count(b"(x - 2)(x^2 - 4x + 3)") == 1 and done.stdout.count(b"\f\n") == 1)

    for arguments in (["--help"], ["--version"]):
        with open("/dev/full", "w") as full:
            done = subprocess.run([program, *arguments], stdout=full, stderr=subprocess.PIPE, timeout=10)
        check(f"{arguments[0]} into a full disk is status 1 and told",
              done.returncode == 1 and done.stderr == b"synthdiv: write error: No space left on device\n")

    for argument in ("--frobnicate", "-x", "3"):
        status, out, err = through_pipes(program, argument)
        check(f"{argument} exits 2", status == 2)
        check(f"{argument} is named in one line on standard error, with the hint",
              out == "" and err.count("\n") == 1 and argument in err and "--help" in err)

    # Exact numbers are for the commands; the screen keeps its own.
    status, out, err = through_pipes(program, "--exact")
    check("--exact is refused where screens are shown, pointing to divide --exact",
          status == 2 and out == "" and err.count("\n") == 1 and "synthdiv divide --exact" in err)

    for arguments in (["--help"], ["--version"], ["--frobnicate"], ["--exact"]):
        status, out, same = on_a_terminal(program, *arguments)
        check(f"{arguments[0]} on a terminal ends with its status",
              status == (2 if arguments in (["--frobnicate"], ["--exact"]) else 0))
        check(f"{arguments[0]} sends the terminal no escape sequence", b"\x1b" not in out)
        check(f"{arguments[0]} leaves the terminal's modes", same)

    for failure in failures:
        print("failed:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: command_line_test.py PROGRAM")
    sys.exit(main(sys.argv[1]))
