"""synthdiv sheet and generate against the program itself: the answer key
holds the very tableaux and steps `synthdiv divide --exact` prints for the
same problems, and with --screen the screens `synthdiv divide` prints, in
both forms and both glyph sets; a tableau too wide for the page keeps every
number in its bands; a bad file writes nothing and tells every bad line;
generate's seed makes the same file again and its output makes a sheet;
pipe mode tells of the keys it left unread without ever waiting for them.

    sheet_command_test.py PROGRAM
"""

import collections
import html
import os
import re
import subprocess
import sys
import tempfile
import time

UTF8 = {"LANG": "C.UTF-8", "LC_ALL": "", "LC_CTYPE": ""}
ASCII = {"LANG": "C", "LC_ALL": "", "LC_CTYPE": ""}

PROBLEMS = [
    ("x^3 - 6x^2 + 11x - 6", ["2", "3", "-1/3"]),
    ("1 2 3 4 5 6 7 8", ["-1.5", "123456789"]),  # degree 7, numbers too wide for their fields
    ("5", ["0"]),  # degree 0: all remainder
    ("2x^4 - x + 1/2", ["1e-3"]),  # exact, a little wider than the text page
    ("2x^3 + 3x^2 - 1", ["2x - 1", "x + 3"]),  # divisors ax - b, apart by blanks of their own
]
FILE = "# a worksheet\n\n" + "".join(f"{p} : {' '.join(roots)}\n" for p, roots in PROBLEMS)
KEYS = {"exact": (["--exact"], []), "screen": ([], ["--screen"])}  # divide's options, and sheet's
NUMBER = re.compile(r"-?[0-9][0-9/.E+]*")


def run(arguments, stdin=None, env=None):
    done = subprocess.run(arguments, input=stdin, capture_output=True, timeout=60,
                          env={**os.environ, **(env or UTF8)})
    return done.returncode, done.stdout.decode(), done.stderr.decode()


def key_forms(program, polynomial, roots, options, env):
    """The divide command's forms for the problem, title lines left out."""
    _, out, _ = run([program, "divide", *options, "--", polynomial, *roots], env=env)
    return [form.split("\n", 1)[1] for form in out.split("\f\n")]


def fits(form, width):
    return all(len(line) <= width for line in form.split("\n"))


def holds_numbers(key, form):
    """Every number of the form's tableau is in the key, wherever its band put it."""
    rows = form.split("\n\n", 1)[0]
    return not collections.Counter(NUMBER.findall(rows)) - collections.Counter(NUMBER.findall(key))


FACTORED = ["2x^3 - 3x^2 - 11x + 6", "x^4 - 5x^2 + 4", "x^5 - x"]


def check_factoring(program, folder, check):
    """Polynomials to factor among divisions: the problems give room, the key
    is the factor command's own text, the errors are factor's with the line."""
    path = os.path.join(folder, "factoring.txt")
    with open(path, "w") as f:
        f.write("x^3 - 6x^2 + 11x - 6 : 2\n" + "".join(f"factor: {p}\n" for p in FACTORED))
    for env, name in ((UTF8, "UTF-8"), (ASCII, "ASCII")):
        status, text, err = run([program, "sheet", "--text", "--steps", path], env=env)
        check(f"the text sheet with factoring ({name}) is made", status == 0 and err == "")
        problems, _, key = text.partition("Answers: ")
        for polynomial in FACTORED:
            check(f"the problems leave room to factor {polynomial}",
                  f"Factor {polynomial}.\n\nCandidates p/q: p divides " in problems and "Roots" not in problems)
            _, chain, _ = run([program, "factor", "--steps", polynomial], env=env)
            # Long sentences go on indented on the next line.
            check(f"the text key ({name}) is factor's chain for {polynomial}",
                  " ".join(chain.split()) in " ".join(key.split()))
    status, page, err = run([program, "sheet", path], env=ASCII)
    key = page[page.index('<section class="answers">'):]
    for polynomial in FACTORED:
        _, chain, _ = run([program, "factor", polynomial], env=UTF8)
        answer = chain[chain.rindex("\n\n") + 2:]
        check(f"the page's key holds the factored form and roots of {polynomial}",
              html.escape(answer, quote=True).replace("&#x27;", "&#39;") + "</pre>" in key)
    with open(path, "w") as f:
        f.write("x^2 - 1 : 1\nfactor: 7\nfactor: x^2 + 1,5\n")
    status, out, err = run([program, "sheet", path])
    _, _, constant = run([program, "factor", "7"])
    check("a bad polynomial to factor is told as factor tells it, with its line",
          (status, out, err) == (2, "", f"{path}:2: {constant.removeprefix('synthdiv: ')}"
                                        f'{path}:3: "1,5" is not a number (term 2 of the polynomial)\n'))


def main(program):
    failures = []

    def check(what, condition):
        if not condition:
            failures.append(what)

    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "problems.txt")
        with open(path, "w") as f:
            f.write(FILE)

        for (key_name, (divide_options, sheet_options)), steps in (
                (key, steps) for key in KEYS.items() for steps in ([], ["--steps"])):
            for env, name in ((UTF8, "UTF-8"), (ASCII, "ASCII")):
                status, text, err = run([program, "sheet", "--text", *sheet_options, *steps, path], env=env)
                what = f"{key_name} {name} {steps}"
                check(f"the text sheet ({what}) is made", status == 0 and err == "")
                # The key's long sentences go on indented on the next line:
                # word for word, it is the divide command's own text.
                key = text[text.index("Answers: "):]
                for polynomial, roots in PROBLEMS:
                    for form in key_forms(program, polynomial, roots, divide_options + steps, env):
                        if fits(form, 80):
                            check(f"the text key ({what}) holds divide's form\n{form}",
                                  " ".join(form.split()) in " ".join(key.split()))
                        else:
                            check(f"the text key ({what}) holds every number of\n{form}", holds_numbers(key, form))
                for line in text.split("\n"):
                    check(f"the text sheet's line {line!r} fits 80 columns", len(line) <= 80)
                check(f"the text sheet ({what}) is in the locale's glyphs", (name == "UTF-8") != text.isascii())

            status, page, err = run([program, "sheet", *sheet_options, *steps, path], env=ASCII)
            check("the page is made", status == 0 and err == "" and page.startswith("<!DOCTYPE html>"))
            key = page[page.index('<section class="answers">'):]
            for polynomial, roots in PROBLEMS:
                for form in key_forms(program, polynomial, roots, divide_options + steps, UTF8):
                    rows, _, sentences = form.partition("\n\n" + "Divide ")
                    # The page is UTF-8 whatever the locale.
                    pre = f"<pre>{html.escape(rows.rstrip(chr(10)), quote=True)}</pre>".replace("&#x27;", "&#39;")
                    if fits(rows, 99):
                        check(f"the page's key ({key_name}) holds divide's form\n{form}", pre in key)
                    else:
                        check(f"the page's key ({key_name}) holds every number of\n{form}", holds_numbers(key, form))
                    for sentence in ("Divide " + sentences).splitlines() if steps else []:
                        check(f"the page's key ({key_name}) holds the step {sentence!r}",
                              f"<li>{html.escape(sentence).replace('&#x27;', '&#39;')}</li>" in key)

        check_factoring(program, folder, check)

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
