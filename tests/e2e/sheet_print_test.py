"""The worksheet page printed by the headless browser, on A4 and on Letter:
the paper is the one asked for, the pages are as few as the problems need,
the answer key starts on a page of its own, and no problem or answer is
split across two pages. Read back with pdftotext -layout and pdfinfo
(Debian's poppler-utils, installed here when missing and we are root).

    sheet_print_test.py PROGRAM

Exit status 77 when the browser or the PDF tools are missing: the test is
skipped, not failed.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

SKIP = 77
PAPERS = {"A4": "594.96 x 841.92", "Letter": "612 x 792"}
HEADING = re.compile(r"(\d+)\.\s+Divide ")
# The factored form of a division: "(x − 3)(" or "(2x − 1)(" to complete on
# the problems' pages, "(x - 3)(x^2 + 6x + 5)" in the key.
FACTORED = re.compile(r"\(\d*x [−+-] [^()]*\)\(")

EXTRA_PROBLEMS = [
    "1 2 3 4 5 6 7 8 : -1.5 123456789",  # degree 7, exact numbers far wider than their fields
    "x^3 - 6x^2 + 11x - 6 : 1 2 3 4",  # four divisions of one problem
    "2x^4 - x + 1/2 : -1/3",
    "2x^3 + 3x^2 - 1 : 2x - 1 3",  # a divisor ax - b, and a root
]


def divisions_of(line):
    """How many divisions a problem line asks for: a lone sign and the word
    after it belong to the divisor before them."""
    words = line.split(":")[1].split()
    count, i = 0, 0
    while i < len(words):
        count, i = count + 1, i + 1
        while i < len(words) and words[i] in ("+", "-"):
            i += 2
    return count


def tools():
    browser = shutil.which("chromium") or shutil.which("chromium-browser")
    if not shutil.which("pdftotext") and os.geteuid() == 0 and shutil.which("apt-get"):
        subprocess.run(["apt-get", "install", "-y", "-qq", "poppler-utils"],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=600)
    if not browser or not shutil.which("pdftotext") or not shutil.which("pdfinfo"):
        return None
    return browser


def print_to_pdf(browser, page, pdf, folder):
    command = [browser, "--headless", "--disable-gpu", "--no-pdf-header-footer",
               f"--user-data-dir={folder}/profile", f"--print-to-pdf={pdf}", f"file://{page}"]
    if os.geteuid() == 0:
        command.insert(1, "--no-sandbox")
    subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120, check=True)


def main(program):
    browser = tools()
    if browser is None:
        found = {"chromium": shutil.which("chromium") or shutil.which("chromium-browser"),
                 "poppler-utils": shutil.which("pdftotext") and shutil.which("pdfinfo")}
        missing = " ".join(package for package, there in found.items() if not there)
        print(f"skipped: Debian packages missing: {missing} (apt-get install {missing})")
        return SKIP
    failures = []

    def check(what, condition):
        if not condition:
            failures.append(what)

    generated = subprocess.run([program, "generate", "16", "--seed", "11", "--degree", "3"],
                               capture_output=True, text=True, check=True).stdout
    wide = subprocess.run([program, "generate", "4", "--seed", "12", "--degree", "6", "--roots", "2",
                           "--leading", "-3..3"], capture_output=True, text=True, check=True).stdout
    problems = generated + wide + "".join(line + "\n" for line in EXTRA_PROBLEMS)
    divisions = [divisions_of(line) for line in problems.splitlines() if not line.startswith("#")]

    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "problems.txt")
        with open(path, "w") as f:
            f.write(problems)
        page = subprocess.run([program, "sheet", "--title", "Unit 4 <quiz>", path],
                              capture_output=True, text=True, check=True).stdout
        for paper, size in PAPERS.items():
            # As the print dialog would choose the paper.
            sized = os.path.join(folder, f"sheet-{paper}.html")
            with open(sized, "w") as f:
                f.write(page.replace("<style>", f"<style>@page {{ size: {paper}; }}", 1))
            pdf = os.path.join(folder, f"sheet-{paper}.pdf")
            print_to_pdf(browser, sized, pdf, folder)
            info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
            pages_said = int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))
            check(f"{paper}: the paper is {paper} ({info})", size in info)
            text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True,
                                  check=True).stdout
            pages = text.split("\f")[:pages_said]
            check_pages(paper, pages, divisions, check)

    for failure in failures:
        print("failed:", failure)
    return 1 if failures else 0


def check_pages(paper, pages, divisions, check):
    key_start = next((i for i, p in enumerate(pages) if "Answers: Unit 4 <quiz>" in p), None)
    check(f"{paper}: the title is on the first page, escaped and shown as typed", "Unit 4 <quiz>" in pages[0])
    check(f"{paper}: there is an answer key", key_start is not None)
    if key_start is None:
        return
    check(f"{paper}: the key starts on a page of its own",
          not HEADING.search(pages[key_start].split("Answers: ")[0]))
    # Eight problems of degree 3 fill the first pages; wide ones take more
    # room, and the key is smaller.
    check(f"{paper}: {len(pages)} pages for {len(divisions)} problems", 6 <= len(pages) <= 11)
    check(f"{paper}: the first page holds eight problems", HEADING.findall(pages[0]) == [str(n) for n in range(1, 9)])
    for part, first, last in (("problems", 0, key_start), ("key", key_start, len(pages))):
        seen = []
        for number, text in enumerate(pages[first:last], first + 1):
            on_page = [int(n) for n in HEADING.findall(text)]
            seen += on_page
            # Every division of a problem whose heading is on this page is
            # on this page too, and no other.
            expected = sum(divisions[n - 1] for n in on_page if n <= len(divisions))
            found = len(FACTORED.findall(text))
            check(f"{paper}: {part} page {number} holds problems {on_page} with {expected} divisions, "
                  f"shows {found}", expected == found)
        check(f"{paper}: each problem once in the {part} ({seen})", sorted(seen) == list(range(1, len(divisions) + 1)))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: sheet_print_test.py PROGRAM")
    sys.exit(main(sys.argv[1]))
