#!/usr/bin/env python3
"""sympy's factor_list over the polynomials the factor benchmark made, timed
inside this one process, so that the figure is the factoring alone and not
Python's start.

    bench/factor_baseline.py FILE [ROUNDS]

FILE has one polynomial a line: the set's name, a tab, then the whole
coefficients highest power first. For each set, one line on standard
output: the name, a tab, the microseconds per polynomial of the fastest
round, a tab, the rational roots counted with their multiplicity, to be
held against the program's own count. Without sympy (Debian's
python3-sympy), one line on standard error and status 3.
"""

import sys
import time

try:
    from sympy import Poly, factor_list, symbols
except ImportError:
    print("sympy is not installed (Debian: apt-get install python3-sympy)", file=sys.stderr)
    sys.exit(3)


def main():
    path = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    x = symbols("x")
    sets = {}
    with open(path) as lines:
        for line in lines:
            name, coefficients = line.rstrip("\n").split("\t")
            sets.setdefault(name, []).append(Poly([int(c) for c in coefficients.split()], x))
    for name, polynomials in sets.items():
        fastest = float("inf")
        for _ in range(rounds):
            start = time.perf_counter()
            answers = [factor_list(p) for p in polynomials]
            fastest = min(fastest, time.perf_counter() - start)
        linear = sum(power for _, factors in answers for factor, power in factors if factor.degree() == 1)
        print(f"{name}\t{fastest / len(polynomials) * 1e6:.1f}\t{linear}")


if __name__ == "__main__":
    main()
