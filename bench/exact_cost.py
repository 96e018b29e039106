#!/usr/bin/env python3
"""What exact numbers cost `synthdiv divide`: the same divisions with
--exact and without, side by side in one run, and the largest input the
exact reading's bounds allow.

    bench/exact_cost.py PROGRAM [ROUNDS]

The divisions: a polynomial of degree 7 with 15-digit decimal coefficients,
divided by 10,000 roots that are fractions, in one process. Each round runs
both commands in turn; the ratio of their CPU times is given for every
round, then as the median and the spread, beside its goal. The worst case:
eight coefficients and a root of the most digits a number may have, each
divided with --exact, its time and peak memory.
"""

import random
import resource
import statistics
import subprocess
import sys

GOAL = 2.0  # --exact at most this many times the reals' run
ROOTS = 10_000


def polynomial():
    digits = random.Random(3)
    terms = []
    for _ in range(8):
        sign = "-" if digits.random() < 0.5 else ""
        terms.append(sign + "0." + "".join(digits.choice("0123456789") for _ in range(14)) + str(digits.randint(1, 9)))
    return " ".join(terms)


def roots():
    draw = random.Random(2)
    return [f"{draw.choice([-1, 1]) * draw.randint(1, 9)}/{draw.randint(2, 12)}" for _ in range(ROOTS)]


def run(command):
    """CPU seconds and peak memory in KB of one run; its output is counted and thrown away."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    if done.returncode != 0:
        sys.exit(f"{command[:3]} failed: {done.stderr.decode()}")
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return cpu, after.ru_maxrss, len(done.stdout)


def worst_case(program):
    # The most digits a number may have, and the largest exponent, in every
    # coefficient and in the root: the reading's bounds, all at once.
    longest = "9" * 5000 + "." + "9" * 4999
    coefficients = " ".join([longest + "e-4932"] * 8)
    return run([program, "divide", "--exact", coefficients, "7" * 4900 + "/" + "3" * 4899])


def main(program, rounds):
    poly, fractions = polynomial(), roots()
    ratios = []
    print(f"divide, degree 7 with 15-digit decimals, {ROOTS} fraction roots in one process")
    for number in range(1, rounds + 1):
        reals, _, reals_bytes = run([program, "divide", poly, *fractions])
        exact, exact_memory, exact_bytes = run([program, "divide", "--exact", poly, *fractions])
        ratios.append(exact / reals)
        print(f"  round {number}: reals {reals * 1000:.0f} ms ({reals_bytes} bytes), "
              f"--exact {exact * 1000:.0f} ms ({exact_bytes} bytes), ratio {ratios[-1]:.2f}x")
    median = statistics.median(ratios)
    verdict = "met" if median <= GOAL else "BELOW GOAL"
    print(f"--exact beside the reals: median {median:.2f}x (spread {min(ratios):.2f}x to {max(ratios):.2f}x), "
          f"goal at most {GOAL:.1f}x: {verdict}")
    seconds, memory, size = worst_case(program)
    print(f"the largest numbers the bounds allow, with --exact: {seconds * 1000:.0f} ms, "
          f"peak memory {memory / 1024:.1f} MB, {size} bytes written")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 5)
