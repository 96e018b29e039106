"""synthdiv sheet and generate against the program itself: the answer key
holds the very screens and steps `synthdiv divide` prints for the same
problems, in both forms and both glyph sets; a bad file writes nothing and
tells every bad line; generate's seed makes the same file again and its
output makes a sheet; pipe mode tells of the keys it left unread without
ever waiting for them.

    sheet_command_test.py PROGRAM
"""

import html
import os
import subprocess
import sys
import tempfile
import time

UTF8 = {"LANG": "C.UTF-8", "LC_ALL": "", "LC_CTYPE": ""}
ASCII = {"LANG": "C", "LC_ALL": "", "LC_CTYPE": ""}

PROBLEMS = [
    ("x^3 - 6x^2 + 11x - 6", ["2", "3", "-1/3"]),
    ("1 2 3 4 5 6 7 8", ["-1.5", "123456789"]),  # degree 7, a root too wide for its field
    ("5", ["0"]),  # degree 0: all remainder
    ("2x^4 - x + 1/2", ["1e-3"]),
]
FILE = "# a worksheet\n\n" + "".join(f"{p} : {' '.join(roots)}\n" for p, roots in PROBLEMS)


def run(arguments, stdin=None, env=None):
    done = subprocess.run(arguments, input=stdin, capture_output=True, timeout=60,
                          env={**os.environ, **(env or UTF8)})
    return done.returncode, done.stdout.decode(), done.stderr.decode()


def key_screens(program, polynomial, roots, steps, env):
    """The divide command's screens for the problem, title rows left out."""
    _, out, _ = run([program, "divide", *steps, "--", polynomial, *roots], env=env)
    return [screen.split("\n", 1)[1] for screen in out.split("\f\n")]


def main(program):
    failures = []

    def check(what, condition):
        if not condition:
            failures.append(what)

    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "problems.txt")
        with open(path, "w") as f:
            f.write(FILE)

        for env, name in ((UTF8, "UTF-8"), (ASCII, "ASCII")):
            for steps in ([], ["--steps"]):
                status, text, err = run([program, "sheet", "--text", *steps, path], env=env)
                check(f"the text sheet ({name} {steps}) is made", status == 0 and err == "")
                # The key's long sentences go on indented on the next line:
                # word for word, it is the divide command's own text.
                key = " ".join(text[text.index("Answers: "):].split())
                for polynomial, roots in PROBLEMS:
                    for screen in key_screens(program, polynomial, roots, steps, env):
                        check(f"the text key ({name} {steps}) holds divide's screen\n{screen}",
                              " ".join(screen.split()) in key)
                for line in text.split("\n"):
                    check(f"the text sheet's line {line!r} fits 80 columns", len(line) <= 80)
                check(f"the text sheet ({name}) is in the locale's glyphs", (name == "UTF-8") != text.isascii())

        for steps in ([], ["--steps"]):
            status, page, err = run([program, "sheet", *steps, path], env=ASCII)
            check("the page is made", status == 0 and err == "" and page.startswith("<!DOCTYPE html>"))
            key = page[page.index('<section class="answers">'):]
            for polynomial, roots in PROBLEMS:
                for screen in key_screens(program, polynomial, roots, steps, UTF8):
                    rows, _, sentences = screen.partition("\n\n" + "Divide ")
                    # The page is UTF-8 whatever the locale.
                    check(f"the page's key holds divide's screen\n{screen}",
                          f"<pre>{html.escape(rows.rstrip(chr(10)), quote=True)}</pre>".replace("&#x27;", "&#39;")
                          in key)
                    for sentence in ("Divide " + sentences).splitlines() if steps else []:
                        check(f"the page's key holds the step {sentence!r}",
                              f"<li>{html.escape(sentence).replace('&#x27;', '&#39;')}</li>" in key)

        # A bad file: every bad line told, nothing written, status 2.
        bad = os.path.join(folder, "bad.txt")
        with open(bad, "w") as f:
            f.write("x^2 - 1 : 1\n1,5x : 2\nx^2 - 1\n\nx : 1 zwei\n")
        status, out, err = run([program, "sheet", bad])
        check("a bad file is refused line by line",
              (status, out, err) == (2, "", f'{bad}:2: "1,5x" is not a number (term 1 of the polynomial)\n'
                                            f'{bad}:3: no ":" between the polynomial and its roots\n'
                                            f'{bad}:5: "zwei" is not a number (root 2)\n'))
        for arguments, message in [
            ([os.path.join(folder, "none.txt")], f"cannot open {folder}/none.txt: No such file or directory"),
            ([folder], f"cannot read {folder}: Is a directory"),
            (["--frob", path], "unknown option '--frob' for sheet (try 'synthdiv sheet --help')"),
        ]:
            status, out, err = run([program, "sheet", *arguments])
            check(f"sheet {arguments} is refused in one line", (status, out, err) == (2, "", f"synthdiv: {message}\n"))

        with open("/dev/full", "w") as full:
            done = subprocess.run([program, "sheet", path], stdout=full, stderr=subprocess.PIPE, timeout=10)
        check("a failed write is status 1 and told", done.returncode == 1 and b"write error" in done.stderr)

    # generate: the seed written down makes the same file again, and the
    # file makes a sheet through a pipe.
    status, made, err = run([program, "generate", "12", "--degree", "4"])
    first = made.split("\n", 1)[0]
    check("generate without a seed writes its command first", status == 0 and first.startswith("# synthdiv generate 12 --seed "))
    _, again, _ = run([program, *first[2:].split()[1:]])
    check("the command in the first line makes the same file", again == made)
    status, page, err = run([program, "sheet", "-"], stdin=made.encode())
    check("generate's file makes a sheet from standard input", status == 0 and page.count('<section class="problem') == 12)
    for command in (["sheet", "--help"], ["generate", "--help"], ["--help"]):
        status, out, _ = run([program, *command])
        check(f"{command} shows the usage", status == 0 and "sheet" in out and "generate" in out and "Usage: synthdiv" in out)

    check_unread_notice(program, check)

    for failure in failures:
        print("failed:", failure)
    return 1 if failures else 0


def check_unread_notice(program, check):
    session = b"1\n-6\n11\n-6\n\n2\n\n\n"  # ends on its empty root
    rest = b"1\n-1\n\n1\n\n\n"
    for steps in ([], ["--steps"]):
        _, alone, err = run([program, *steps], stdin=session)
        check(f"a session {steps} that ends with its input tells nothing", err == "")
        done = subprocess.run([program, *steps], input=session + rest, capture_output=True, timeout=20)
        check(f"the rest {steps} is told in one line, the output and status as they were",
              done.returncode == 0 and done.stdout.decode() == alone and done.stderr ==
              b"synthdiv: the run ended with 6 lines of input left unread; 'synthdiv divide' divides one "
              b"polynomial by many roots, and 'synthdiv sheet' many polynomials, one a line\n")

    # The writer still open and nothing more written: the program never
    # waits to find out whether more comes.
    child = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    child.stdin.write(session)
    child.stdin.flush()
    started = time.monotonic()
    try:
        child.wait(timeout=10)
    except subprocess.TimeoutExpired:
        child.kill()
    waited = time.monotonic() - started
    child.stdin.close()
    err = child.stderr.read()
    check(f"an open pipe is not waited on ({waited:.1f} s)", child.returncode == 0 and waited < 5 and err == b"")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
