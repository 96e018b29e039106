"""synthdiv divide and factor with --latex and --latex-fragment, typeset:
each document compiles with pdflatex (Debian's texlive-latex-base, the
article class and amsmath only) without a missing character, and the text
of the PDF, read back with pdftotext (poppler-utils), holds the division's
rows as the text output has them, the steps' sentences word for word, the
powers of ten and the radicals. A fragment is the document's body, and
compiles in a document of a teacher's own.

    latex_output_test.py PROGRAM

The tools are installed with apt-get when missing and we are root; without
them the test is skipped (exit status 77).
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

SKIP = 77
TOOLS = {"pdflatex": "texlive-latex-base", "pdftotext": "poppler-utils"}
UTF8 = {"LANG": "C.UTF-8", "LC_ALL": "", "LC_CTYPE": ""}
# A document of the teacher's own around a fragment.
OWN_START = "\\documentclass[12pt]{article}\n\\usepackage{amsmath}\n\\title{Unit 4}\n\\begin{document}\n\\maketitle\n"
OWN_END = "\\end{document}\n"


def missing_tools():
    return [package for tool, package in TOOLS.items() if not shutil.which(tool)]


def install_tools():
    packages = missing_tools()
    if packages and os.geteuid() == 0 and shutil.which("apt-get"):
        install = ["apt-get", "install", "-y", "-qq", "--no-install-recommends", *packages]
        quiet = {"stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL, "timeout": 900,
                 "env": {**os.environ, "DEBIAN_FRONTEND": "noninteractive"}}
        if subprocess.run(install, **quiet).returncode != 0:
            subprocess.run(["apt-get", "update", "-qq"], **quiet)
            subprocess.run(install, **quiet)
    return missing_tools()


def run(program, *arguments):
    done = subprocess.run([program, *arguments], capture_output=True, timeout=60, env={**os.environ, **UTF8})
    return done.returncode, done.stdout.decode(), done.stderr.decode()


class Typesetter:
    def __init__(self, folder, check):
        self.folder = folder
        self.check = check
        self.count = 0

    def pdf_text(self, what, source, layout=False):
        """The text of the typeset source, or None where it did not compile."""
        self.count += 1
        name = f"doc{self.count}"
        with open(os.path.join(self.folder, name + ".tex"), "w") as f:
            f.write(source)
        done = subprocess.run(["pdflatex", "-interaction=nonstopmode", "-halt-on-error", "-no-shell-escape",
                               name + ".tex"], cwd=self.folder, capture_output=True, timeout=180)
        log = done.stdout.decode(errors="replace")
        if done.returncode != 0:
            errors = [line for line in log.splitlines() if line.startswith("!")]
            self.check(f"{what}: compiles ({' '.join(errors[:3]) or log[-400:]})", False)
            return None
        self.check(f"{what}: no character is missing from the fonts", "Missing character" not in log)
        pdf = os.path.join(self.folder, name + ".pdf")
        command = ["pdftotext", *(["-layout"] if layout else []), pdf, "-"]
        return subprocess.run(command, capture_output=True, text=True, timeout=60, check=True).stdout


def as_read(text):
    """A text as read for comparing: a hyphen that broke a line joined, the
    typeset minus as the text's, no superscript mark, and no blanks,
    parentheses or root signs (large delimiters are drawn, not set as
    characters, and a root sign is read out of its place)."""
    text = re.sub(r"(\w)-\n(\w)", r"\1\2", text).replace("\u2212", "-").replace("^", "")
    return re.sub(r"[\s()\u221a]", "", text)


def number_rows(text):
    """The tableaux' rows of numbers as lists, from the text output (its bar,
    corner and rule dropped) or from the PDF's layout: the lines from each
    heading to the equation."""
    rows = []
    in_tableau = False
    for line in text.splitlines():
        if line.strip().startswith("Synthetic Division"):
            in_tableau = True
        elif "=" in line:
            in_tableau = False
        words = re.sub("[\u2502\u2514\u2500]", " ", line).replace("\u2212", "-").split()
        if in_tableau and words and all(re.fullmatch(r"-?[\d.]+", word) for word in words):
            rows.append(words)
    return rows


def main(program):
    missing = install_tools()
    if missing:
        print(f"skipped: Debian packages missing: {' '.join(missing)} (apt-get install {' '.join(missing)})")
        return SKIP
    failures = []

    def check(what, condition):
        if not condition:
            failures.append(what)

    with tempfile.TemporaryDirectory() as folder:
        typeset = Typesetter(folder, check)

        # Whole numbers: the rows of the tableau as the text output has
        # them, and every sentence of the steps.
        for polynomial, roots in (("x^3 - 6x^2 + 11x - 6", ["2", "-3"]), ("2 3 0 -1", ["2x - 1"]),
                                  ("1 2 3 4 5 6 7 8", ["-1"])):
            status, latex, _ = run(program, "divide", "--exact", "--latex", "--steps", polynomial, *roots)
            _, plain, _ = run(program, "divide", "--exact", "--steps", polynomial, *roots)
            what = f"divide --exact --latex --steps {polynomial!r} {' '.join(roots)}"
            check(f"{what}: status {status}", status == 0)
            check(f"{what}: a whole document", latex.startswith("\\documentclass{article}\n")
                  and latex.endswith("\\end{document}\n"))
            laid_out = typeset.pdf_text(what, latex, layout=True)
            if laid_out is None:
                continue
            check(f"{what}: a heading a division", laid_out.count("Synthetic Division") == len(roots))
            check(f"{what}: the rows of the tableaux\n{number_rows(laid_out)}\n{number_rows(plain)}",
                  number_rows(laid_out) == number_rows(plain))
            read = as_read(typeset.pdf_text(what, latex) or "")
            # A fraction is stacked in the PDF, so no sentence with one is read as written.
            sentences = [line for line in plain.splitlines()
                         if re.match(r"(Divide|Column|The|So|As) ", line) and "/" not in line]
            check(f"{what}: the steps are there", len(sentences) > 3)
            for sentence in sentences:
                check(f"{what}: the sentence {sentence!r}", as_read(sentence) in read)

        # The reals: a power of ten as a product, the screen's decimals.
        status, latex, _ = run(program, "divide", "--latex", "--steps", "1 2 3", "1e20", "1/3")
        read = typeset.pdf_text("divide --latex 1e20 1/3", latex) or ""
        check("divide --latex: 1E+20 is typeset as 1 x 10^20", "1 × 1020" in read)
        check("divide --latex: the screen's .333333333333333", ".333333333333333" in read)
        check("divide --latex: no exponent in the text's form", "E+" not in read)

        # Fractions and the sample of the manual.
        status, latex, _ = run(program, "divide", "--exact", "--latex", "--steps", "1 0 0 -1", "1/3")
        read = as_read(typeset.pdf_text("divide --exact --latex 1 0 0 -1 1/3", latex) or "")
        for sentence in ("Column 1: bring down the leading coefficient, 1.", "The last value, -",
                         ", is the remainder: P", "is not a factor."):
            check(f"1/3: the sentence {sentence!r}", as_read(sentence) in read)

        # factor: the chain, the quadratic formula and the radicals.
        for polynomial, expected in (("x^3 - 3x^2 - 11x + 33", ["Roots: 3, ±√11", "√44 = 2√11"]),
                                     ("x^4 - 2x^2 - 8", ["Roots: 2, -2, ±√2i"]),
                                     ("2x^3 - 3x^2 - 11x + 6", ["Roots: 3,", ", -2"])):
            status, latex, _ = run(program, "factor", "--latex", "--steps", polynomial)
            what = f"factor --latex --steps {polynomial!r}"
            check(f"{what}: status {status}", status == 0)
            read = as_read(typeset.pdf_text(what, latex) or "")
            check(f"{what}: a tableau a root found", read.count("SyntheticDivision") >= 1)
            check(f"{what}: the root signs are typeset", "\u221a" in (typeset.pdf_text(what, latex) or ""))
            for part in expected:
                check(f"{what}: {part!r} in\n{read}", as_read(part) in read)

        # A fragment is the document's body, and stands in a document of
        # the teacher's own.
        for command in (["divide", "--exact", "--steps", "1 0 0 -1", "1/3", "2x - 1"],
                        ["factor", "--steps", "x^2 + x + 1"]):
            _, document, _ = run(program, command[0], "--latex", *command[1:])
            status, fragment, _ = run(program, command[0], "--latex-fragment", *command[1:])
            what = " ".join([command[0], "--latex-fragment", *command[1:]])
            check(f"{what}: status {status}", status == 0)
            check(f"{what}: no document around it", "\\documentclass" not in fragment and "\\begin{document}" not in fragment)
            body = document.split("\\begin{document}\n", 1)[-1].rsplit("\\end{document}\n", 1)[0]
            check(f"{what}: the document's body", fragment == body)
            read = typeset.pdf_text(what, OWN_START + fragment + OWN_END) or ""
            check(f"{what}: in the teacher's document", "Unit 4" in read and ("Roots" in read or "Divide" in read))

        # Refusals are as without --latex: one line, status 2, nothing written.
        status, out, err = run(program, "divide", "--latex", "1 2 x", "1")
        check(f"divide --latex refuses a bad polynomial ({status}, {err!r})", status == 2 and out == "")

    for failure in failures:
        print("failed:", failure)
    print(f"{typeset.count} documents typeset, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
