"""synthdiv practice through a pipe of scripted answers: the drill's
questions, explanations and score; answers worked out here, independently,
score every box; the same seed gives the same problems, and the clock's
seed is printed so that it can be asked for again; the end of input ends
the drill with status 0; errors are one line on standard error, status 2,
nothing on standard output.

    practice_command_test.py PROGRAM
"""

import os
import re
import subprocess
import sys
from fractions import Fraction

CUBIC = "x^3 - 6x^2 + 11x - 6"
ENV = {**os.environ, "LANG": "C.UTF-8", "LC_ALL": "", "LC_CTYPE": ""}


def run(program, arguments, answers=None):
    keys = None if answers is None else "".join(a + "\n" for a in answers).encode()
    done = subprocess.run([program, "practice", *arguments], input=keys, capture_output=True, timeout=30,
                          env=ENV, stdin=subprocess.DEVNULL if keys is None else None)
    return done.returncode, done.stdout.decode(), done.stderr.decode()


def right_answers(coefficients, a, b):
    """Every box of the division by (ax - b), in the order the drill asks."""
    root = b / a
    values, answers = [], []
    for k, coefficient in enumerate(coefficients):
        product = root * values[-1] if values else Fraction(0)
        values.append(product + coefficient)
        answers += [product, values[-1]] if k else [values[-1]]
    answers += [v / a for v in values[:-1]] + [values[-1]]
    return [str(x) for x in answers]


def given_problems(text):
    """The coefficients and root of each problem the drill gives."""
    given = re.findall(r"the root is (\S+)\.\nThe coefficients, highest power first: (.*)\.\n", text)
    return [([Fraction(c) for c in line.split(", ")], Fraction(root)) for root, line in given]


def main(program):
    failures = []

    def check(what, condition, detail=""):
        if not condition:
            failures.append(f"{what}\n{detail}")

    # Right, wrong, not a number, hint, close, show.
    status, out, err = run(program, [CUBIC, "2"], ["1", "3", "2", "-4,0", "hint", "-8", "3", "show"])
    check("a scripted drill ends with status 0 and nothing on standard error", status == 0 and err == "", err)
    for line in [
        "Divide x^3 - 6x^2 + 11x - 6 by (x - 2): the root is 2.",
        "Column 2: product?",
        "Not right. This box is the root 2 times the value before it, 1: 2, not 3. Try again.",
        "Not a number: -4,0 - use a point.",
        "Hint: This box is the product above it, 2, plus the coefficient -6: -4.",
        "Remainder: 0",
        "So x^3 - 6x^2 + 11x - 6 = (x - 2)(x^2 - 4x + 3).",
        "Score: 3 of 11 boxes right at the first try.",
    ]:
        check(f"the drill says {line!r}", line in out.splitlines(), out)

    # Answers worked out here, in any form the drill takes, score every box.
    for arguments, coefficients, a, b in [
        ([CUBIC, "2"], [1, -6, 11, -6], 1, 2),
        (["2x^3 + 3x^2 - 1", "2x - 1"], [2, 3, 0, -1], 2, 1),
        (["1 0 0 -1", "1/3"], [1, 0, 0, -1], 1, Fraction(1, 3)),
    ]:
        answers = right_answers([Fraction(c) for c in coefficients], Fraction(a), Fraction(b))
        status, out, err = run(program, arguments, answers)
        check(f"{arguments}: every box right", status == 0 and
              f"Score: {len(answers)} of {len(answers)} boxes right at the first try." in out, out + err)

    # Made to order: the seed printed, the same problems again from it, and
    # the drill's own problems answered from what it gives.
    status, first, err = run(program, ["--count", "3", "--degree", "2"], ["show"] * 3)
    seed = re.match(r"These problems again: synthdiv practice (--count 3 --seed (\d+) .*)\n", first)
    check("the clock's seed is printed", status == 0 and seed is not None, first + err)
    if seed:
        status, again, _ = run(program, seed.group(1).split(), ["show"] * 3)
        check("the printed command makes the same problems", again == first, again)
        problems = given_problems(first)
        check("three problems given", len(problems) == 3, first)
        answers = [x for coefficients, root in problems for x in right_answers(coefficients, 1, root)]
        status, out, _ = run(program, seed.group(1).split(), answers)
        check("the generated problems answered right", status == 0 and
              f"Total: {len(answers)} of {len(answers)} boxes right at the first try, in 3 problems." in out, out)

    # The end of input ends the drill, at any point, with the score so far.
    for answers in [None, [], ["1", "2"]]:
        status, out, err = run(program, [CUBIC, "2"], answers)
        check(f"end of input after {answers}", status == 0 and err == "" and "\nEnd of input. Score so far: " in out and
              out.endswith(" boxes right at the first try.\n"), out + err)

    status, out, err = run(program, ["--help"])
    check("practice --help", status == 0 and out.startswith("Usage: synthdiv practice") and err == "", out)

    for arguments, message in [
        (["x^2 + 1,5x - 3", "2"], '"1,5x" is not a number (term 2 of the polynomial)'),
        (["x^2 - 1"], "no root given"),
        (["x^2 - 1", "1/0"], '"1/0" divides by zero (root 1)'),
        (["--degree", "8"], '"8" for --degree is not a degree from 1 to 7'),
        (["--frob"], "unknown option '--frob' for practice (try 'synthdiv practice --help')"),
    ]:
        status, out, err = run(program, arguments, ["1"])
        check(f"practice {arguments} is refused", status == 2 and out == "" and err == f"synthdiv: {message}\n", err)

    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
