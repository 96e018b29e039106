"""synthdiv divide and --steps against the program itself: for the same
coefficients and roots typed through a pipe, the command prints the very
screens pipe mode prints, and with --steps the same steps; errors are one
line on standard error, status 2, nothing on standard output.

    divide_command_test.py PROGRAM
"""

import os
import select
import signal
import subprocess
import sys

UTF8 = {"LANG": "C.UTF-8", "LC_ALL": "", "LC_CTYPE": ""}
ASCII = {"LANG": "C", "LC_ALL": "", "LC_CTYPE": ""}

# The polynomial as the command takes it, the coefficients as typed one per
# entry field, and the roots.
CASES = [
    ("x^3 - 6x^2 + 11x - 6", ["1", "-6", "11", "-6"], ["2", "3", "-2"]),
    ("1,-6,11,-6", ["1", "-6", "11", "-6"], ["-1/3", "1.5e-2"]),
    ("5", ["5"], ["3", "0"]),  # degree 0: all remainder
    ("1 2 3 4 5 6 7 8", ["1", "2", "3", "4", "5", "6", "7", "8"], ["-1.5", "1"]),  # degree 7: no empty entry
    ("2x^4 - x + 1/2", ["2", "0", "0", "-1", "1/2"], ["-1"]),
    ("1/3 -2/7 &H1F &HFFFF &O17 &B101", ["1/3", "-2/7", "&H1F", "&HFFFF", "&O17", "&B101"], ["&H10", "-1/7"]),
    ("1e10x^2 - 2.5E-3x + 1D3", ["1e10", "-2.5E-3", "1D3"], ["1e5", "-1.23456789012345E-7"]),
    # Roots and values too wide for their fields, and products that overflow.
    ("x^7 - 1", ["1", "0", "0", "0", "0", "0", "0", "-1"], ["123456789", "1e-20", "-98765.4321"]),
    ("1E4000 1E4000 1", ["1E4000", "1E4000", "1"], ["1E4000", "-1E-4000"]),
    ("-x^2 + 3*x", ["-1", "3", "0"], ["0", "-0"]),
    ("0 0 1", ["0", "0", "1"], ["7"]),
]


def run(arguments, keys=None, env=None):
    done = subprocess.run(arguments, input=keys, capture_output=True, timeout=30, env={**os.environ, **(env or UTF8)})
    return done.returncode, done.stdout.decode(), done.stderr.decode()


def pipe_keys(coefficients, roots):
    keys = "".join(c + "\n" for c in coefficients)
    if len(coefficients) < 8:
        keys += "\n"  # the empty entry that ends the coefficients
    keys += "".join(r + "\n\n" for r in roots)  # each root, then the key at its pause
    return (keys + "\n").encode()


def main(program):
    failures = []

    def check(what, condition):
        if not condition:
            failures.append(what)

    for polynomial, coefficients, roots in CASES:
        for steps in ([], ["--steps"]):
            status, piped, _ = run([program, *steps], pipe_keys(coefficients, roots))
            screens = piped.split("\f\n")[: len(roots)]  # the last one is the screen left at the end
            status, out, err = run([program, "divide", *steps, polynomial, *roots])
            check(f"divide {steps} {polynomial!r} {roots} prints pipe mode's screens",
                  status == 0 and err == "" and out.split("\f\n") == screens)

    # The glyphs follow the locale: plain ASCII lines where it is not UTF-8.
    _, utf8, _ = run([program, "divide", CASES[0][0], "2"])
    status, ascii, _ = run([program, "divide", CASES[0][0], "2"], env=ASCII)
    check("ASCII glyphs under LANG=C",
          status == 0 and ascii.isascii() and ascii == utf8.replace("│", "|").replace("─", "-").replace("└", "+"))

    for arguments, message in [
        (["x^2 + 1,5x - 3", "2"], '"1,5x" is not a number (term 2 of the polynomial)'),
        (["x^9 + 1", "2"], "degree 9 is more than the 7 the screen holds"),
        (["x^2 - 1"], "no root given"),
        ([], "no polynomial given (try 'synthdiv divide --help')"),
        (["1 -6", "2", "1/0"], '"1/0" divides by zero (root 2)'),
        (["1 -6", "2", "2y"], '"2y" is not a number (root 2)'),
        (["1 -6", "2", "x^2 + 1"], '"x^2 + 1" is not linear: only divisors ax - b are divided synthetically (divisor 2)'),
        (["--exact", "1 -6", "1e-5000"], '"1e-5000": the exponent is less than -4932 (root 1)'),
        (["--frob", "1", "2"], "unknown option '--frob' for divide (try 'synthdiv divide --help')"),
        # An escape sequence in an argument does not reach the terminal.
        (["1 \x1b[2J", "2"], '"\\x1b[2J" is not a number (coefficient 2 of the polynomial)'),
    ]:
        status, out, err = run([program, "divide", *arguments])
        check(f"divide {arguments} is refused in one line", (status, out, err) == (2, "", f"synthdiv: {message}\n"))

    status, out, err = run([program, "divide", "--help"])
    check("divide --help shows the usage", status == 0 and "synthdiv divide" in out and err == "")
    status, out, _ = run([program, "divide", "--", "-x", "-2"])
    check("-2 is a root, and -- ends the options", status == 0 and "(x + 2)(-1 + 2/(x + 2))" in out)

    with open("/dev/full", "w") as full:
        done = subprocess.run([program, "divide", "1 2", "3"], stdout=full, stderr=subprocess.PIPE, timeout=10)
    check("a failed write is status 1 and told", done.returncode == 1 and b"write error" in done.stderr)

    check_terminal(program, check)

    for failure in failures:
        print("failed:", failure)
    return 1 if failures else 0


def on_a_terminal(program, arguments, term, keys=b"", until=None):
    """What the program writes to a pseudo-terminal, typing `keys`; stops
    reading at `until` (bytes) or after a few quiet seconds."""
    pid, master = os.forkpty()
    if pid == 0:
        os.environ.update({"TERM": term, **UTF8})
        os.execv(program, [program, *arguments])
    if keys:
        os.write(master, keys)
    out = b""
    while until is None or until not in out:
        if not select.select([master], [], [], 5)[0]:
            break
        try:
            chunk = os.read(master, 4096)
        except OSError:  # EIO: the program has gone
            break
        if not chunk:
            break
        out += chunk
    os.kill(pid, signal.SIGKILL)
    _, status = os.waitpid(pid, 0)
    os.close(master)
    return os.waitstatus_to_exitcode(status), out


def check_terminal(program, check):
    status, out = on_a_terminal(program, ["--steps"], "xterm")
    check("--steps on the full screen is refused before the terminal is touched",
          status == 2 and b"\x1b" not in out and b"synthdiv divide --steps" in out)
    status, out = on_a_terminal(program, ["divide", "--steps", "x - 1", "1"], "xterm")
    check("divide --steps prints text on a terminal too", status == 0 and b"\x1b" not in out and b"So x - 1" in out)
    # Line mode: the steps follow the screen before the key that goes on.
    _, out = on_a_terminal(program, ["--steps"], "dumb", b"1\n-1\n\n1\n", until=b"is a factor")
    check("line mode shows the steps at the pause", b"is a factor" in out)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
