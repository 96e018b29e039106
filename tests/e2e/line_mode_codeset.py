"""The codeset of line mode when the keys come from a file.

Standard output a terminal, standard input not (`synthdiv < keys.txt`): the
screens are printed as text in that terminal's codeset, as the locale names
it, since the terminal shows them. Through a pipe or into a file the text
stays UTF-8 whatever the locale, so scripts see the same bytes everywhere.

    line_mode_codeset.py PROGRAM
"""

import os
import pty
import subprocess
import sys
import tempfile

KEYS = b"1\n-6\n11\n-6\n\n2\n\n\n"
BAR = "│".encode("utf-8")


def on_a_terminal(program, keys, locale):
    """What the program writes to a pseudo-terminal, its status and stderr."""
    master, slave = pty.openpty()
    environment = dict(os.environ, LC_ALL=locale)
    child = subprocess.Popen([program], stdin=keys, stdout=slave, stderr=subprocess.PIPE, env=environment)
    os.close(slave)
    out = b""
    while True:
        try:
            chunk = os.read(master, 4096)
        except OSError:  # EIO: the program has gone and closed its side
            break
        if not chunk:
            break
        out += chunk
    os.close(master)
    err = child.stderr.read()
    return child.wait(timeout=10), out, err


def through_a_pipe(program, keys, locale):
    environment = dict(os.environ, LC_ALL=locale)
    done = subprocess.run([program], stdin=keys, capture_output=True, env=environment, timeout=10)
    return done.returncode, done.stdout, done.stderr


def main(program):
    failures = []
    with tempfile.TemporaryFile() as keys:
        keys.write(KEYS)
        for run, place in ((on_a_terminal, "on a terminal"), (through_a_pipe, "through a pipe")):
            for locale in ("C", "C.UTF-8"):
                keys.seek(0)
                status, out, err = run(program, keys, locale)
                ascii_wanted = place == "on a terminal" and locale == "C"
                what = f"keys from a file, output {place}, LC_ALL={locale}"
                if status != 0 or err:
                    failures.append(f"{what}: status {status}, stderr {err[:80]!r}")
                elif b"(x - 2)(x^2 - 4x + 3)" not in out:
                    failures.append(f"{what}: no division in {out[:80]!r}")
                elif ascii_wanted and (high := [b for b in out if b > 0x7F]):
                    failures.append(f"{what}: {len(high)} bytes above 0x7F, the first {high[0]:#x}")
                elif not ascii_wanted and BAR not in out:
                    failures.append(f"{what}: the bars are not UTF-8")
                else:
                    print(f"{what}: {len(out)} bytes, {'ASCII' if ascii_wanted else 'UTF-8'}")
    for failure in failures:
        print("failed:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: line_mode_codeset.py PROGRAM")
    sys.exit(main(sys.argv[1]))
