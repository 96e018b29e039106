#!/usr/bin/env python3
"""Peak memory and time of the commands that make text from a large input:
`sheet` (the page), `sheet --text` and `divide`, at 1,000, 10,000 and
100,000 problems or roots, side by side. A command that writes as it goes
keeps no more than its input's own text, so its peak grows from one size
to the next by no more than that text; the last columns show both.

    bench/memory_use.py PROGRAM [ROUNDS] [--against OTHER_PROGRAM]

The problems are the program's own `generate` output (degree 7, three roots
each); divide's roots are whole numbers from -99 to 99 given as arguments.
Output goes to /dev/null. Each figure is the median of the rounds: peak
memory is the program's maximum resident set as GNU time reads it from
getrusage (a child of this script would count the interpreter it was
forked from), time is the wall clock. With --against, the other program's
figures follow on the same inputs, for a before and after.
"""

import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

SIZES = (1_000, 10_000, 100_000)
POLYNOMIAL = "1 -6 11 -6 5 3 2 1"


TIME = "/usr/bin/time"


def measure(arguments):
    """Peak resident memory in KiB and wall time in seconds of one run."""
    with tempfile.NamedTemporaryFile("r") as report, open(os.devnull, "wb") as null:
        started = time.perf_counter()
        done = subprocess.run([TIME, "-f", "%M", "-o", report.name, *arguments], stdin=subprocess.DEVNULL,
                              stdout=null, stderr=subprocess.PIPE)
        elapsed = time.perf_counter() - started
        if done.returncode != 0:
            raise SystemExit(f"{arguments[:3]} failed ({done.returncode}): {done.stderr.decode(errors='replace')}")
        return int(report.read().split()[-1]), elapsed


def inputs(program, folder):
    """For each size: the sheet's problem file and its text's size, and divide's roots."""
    made = {}
    rng = random.Random(7)
    for size in SIZES:
        path = os.path.join(folder, f"problems{size}.txt")
        with open(path, "wb") as f:
            subprocess.run([program, "generate", str(size), "--seed", "1", "--degree", "7", "--roots", "3",
                            "--range", "-9..9"], stdout=f, check=True)
        roots = [str(rng.randint(-99, 99)) for _ in range(size)]
        made[size] = (path, os.path.getsize(path), roots, sum(len(r) + 1 for r in roots))
    return made


def table(program, made, rounds):
    commands = {
        "sheet": lambda size: [program, "sheet", made[size][0]],
        "sheet --text": lambda size: [program, "sheet", "--text", made[size][0]],
        "divide": lambda size: [program, "divide", "--", POLYNOMIAL, *made[size][2]],
    }
    header = f"{'':14}" + "".join(f"{size:>10,} {'':>8}" for size in SIZES) + f"{'growth':>10} {'its text':>9}"
    print(header)
    print(f"{'':14}" + "".join(f"{'peak KiB':>10} {'time s':>8}" for _ in SIZES) + f"{'KiB':>10} {'KiB':>9}")
    for name, arguments in commands.items():
        row = f"{name:14}"
        peaks = {}
        for size in SIZES:
            runs = [measure(arguments(size)) for _ in range(rounds)]
            peaks[size] = statistics.median(r[0] for r in runs)
            row += f"{peaks[size]:>10,.0f} {statistics.median(r[1] for r in runs):>8.3f}"
        text = made[SIZES[-1]][1] if name.startswith("sheet") else made[SIZES[-1]][3]
        growth = peaks[SIZES[-1]] - peaks[SIZES[0]]
        row += f"{growth:>10,.0f} {text / 1024:>9,.0f}"
        print(row)


def main():
    arguments = sys.argv[1:]
    against = None
    if "--against" in arguments:
        at = arguments.index("--against")
        against = arguments[at + 1]
        del arguments[at:at + 2]
    if not arguments:
        raise SystemExit(__doc__)
    if not shutil.which(TIME):
        raise SystemExit(f"the memory figures need GNU time ({TIME}): apt-get install time")
    program = arguments[0]
    rounds = int(arguments[1]) if len(arguments) > 1 else 3
    with tempfile.TemporaryDirectory() as folder:
        made = inputs(program, folder)
        print(f"peak memory and time, median of {rounds} rounds; growth: peak at {SIZES[-1]:,} less peak at "
              f"{SIZES[0]:,}; its text: the {SIZES[-1]:,} problems' file or roots' arguments")
        print(f"== {program}")
        table(program, made, rounds)
        if against:
            print(f"== {against}")
            table(against, made, rounds)


if __name__ == "__main__":
    main()
