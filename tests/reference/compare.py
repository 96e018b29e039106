"""Runs the number-library driver and the exact reference over the same
random cases and reports every case where they disagree.

  compare.py --driver PATH [--seed N] [--cases N] [--jobs N]

Exit status 0 when all cases agree, 1 otherwise."""
import argparse
import multiprocessing
import os
import random
import shlex
import subprocess
import sys
from fractions import Fraction

from extended_real import decode, encode, pattern_of_rational, round_real
from known_answers import reference_faults
from number_texts import canonical_text, number_field, reading


def texts(pattern):
    return "\t".join((canonical_text(pattern), number_field(pattern, 7), number_field(pattern, 8)))


def expected(case):
    kind, argument = case
    if kind == "B":
        return texts(argument)
    return sorted(reading(bytes.fromhex(argument).decode("latin-1")))


# --- case generators -----------------------------------------------------

def random_pattern(rng):
    sign = rng.getrandbits(1) << 15
    choice = rng.random()
    if choice < 0.4:
        field = rng.randrange(0, 0x7FFF)
    elif choice < 0.8:
        field = 16383 + rng.randrange(-130, 130)
    elif choice < 0.9:
        field = rng.choice([0, 1, 2, 64, 0x7FFE, 0x7FFD, 16383 - 680, 16383 - 681])
    else:
        field = 16383 + rng.randrange(-64, 64)
    mantissa = rng.getrandbits(64)
    if rng.random() < 0.2:  # few significant bits: exact decimals are common
        mantissa &= ~((1 << rng.randrange(0, 64)) - 1)
    if field:
        mantissa |= 1 << 63
    return "%04X%016X" % (sign | field, mantissa)


def neighbours(pattern, rng):
    """The pattern or one a unit or two away, staying canonical."""
    top = int(pattern[:4], 16)
    mantissa = int(pattern[4:], 16)
    step = rng.choice([0, 0, 1, -1, 2, -2])
    candidate = mantissa + step
    if top & 0x7FFF and not (1 << 63) <= candidate < (1 << 64):
        candidate = mantissa
    if not top & 0x7FFF and not 0 <= candidate < (1 << 64):
        candidate = mantissa
    return "%04X%016X" % (top, candidate)


def decimal_boundary(rng):
    """A value near a half in the 16th or 19th significant digit."""
    digits = rng.choice([15, 18])
    lead = rng.randrange(10 ** (digits - 1), 10 ** digits)
    if rng.random() < 0.1:
        lead = 10 ** digits - 1  # all nines: the carry runs through
    tail = rng.choice(["5", "4999", "5001", "49999999", "50000001"])
    numerator = int(str(lead) + tail)
    exponent = rng.choice([rng.randrange(-30, 30), rng.randrange(-4950, 4930), rng.randrange(-300, 300)])
    value = Fraction(numerator) * Fraction(10) ** (exponent - len(str(numerator)))
    if rng.random() < 0.5:
        value = -value
    try:
        return neighbours(pattern_of_rational(value), rng)
    except Exception:
        return random_pattern(rng)


def small_decimal(rng):
    places = rng.randrange(0, 4)
    return Fraction(rng.randrange(-99999, 100000), 10 ** places)


def program_arithmetic(rng):
    """Products and quotients as the program forms them, each rounded once."""
    a = round_real(abs(small_decimal(rng))) * rng.choice([1, -1])
    b = round_real(abs(small_decimal(rng))) * rng.choice([1, -1])
    fraction = round_real(Fraction(rng.randrange(1, 100), rng.randrange(1, 100)))
    choice = rng.randrange(4)
    if choice == 0:
        value = a * b
    elif choice == 1 and b:
        value = a / b
    elif choice == 2:
        value = a * fraction
    else:
        value = fraction * rng.choice([1, -1])
    sign = value < 0
    value = round_real(abs(value))
    if rng.random() < 0.3:  # a running value: one more product and sum
        value = round_real(value * abs(a) + abs(b))
    return encode(sign, value)


DIGITS = "0123456789"


def random_text(rng):
    parts = []
    if rng.random() < 0.2:
        parts.append(rng.choice([" ", "  ", "\t", "\n", " \t\n", "\r"]))
    if rng.random() < 0.1:
        parts.append("&" + rng.choice(["H", "h", "O", "o", "Q", "B", "b", "", "X", "8"]))
        parts.append("".join(rng.choice("0123456789ABCDEFabcdefG") for _ in range(rng.randrange(0, 7))))
        return "".join(parts)
    if rng.random() < 0.5:
        parts.append(rng.choice(["+", "-", "+-", "--"]))
    if rng.random() < 0.02:
        # Orders that only very long mantissas reach: the exponent saturates
        # at 9999 while the digits still move the order.
        digits = "".join(rng.choice(DIGITS) for _ in range(rng.randrange(1, 20)))
        zeros = "0" * rng.randrange(4880, 6100)
        exponent = rng.choice(["", "E-%d" % rng.randrange(9000, 30000), "E+%d" % rng.randrange(0, 60),
                               "E-%d" % rng.randrange(0, 60)])
        if rng.random() < 0.5:
            return "".join(parts) + "." + zeros + digits + exponent
        return "".join(parts) + digits + zeros + exponent
    count = rng.choice([0, 1, 2, 5, 15, 17, 18, 19, 20, 25, 40])
    mantissa = "".join(rng.choice(DIGITS) for _ in range(count))
    if rng.random() < 0.3:
        mantissa = "0" * rng.randrange(1, 30) + mantissa
    if rng.random() < 0.6:
        at = rng.randrange(0, len(mantissa) + 1)
        mantissa = mantissa[:at] + "." + mantissa[at:]
        if rng.random() < 0.3:
            at = rng.randrange(at + 1, len(mantissa) + 1)
            mantissa = mantissa[:at] + "0" * rng.randrange(1, 20) + mantissa[at:]
    parts.append(mantissa)
    if rng.random() < 0.6:
        parts.append(rng.choice("EeDd") + rng.choice(["", "+", "-"]))
        size = rng.choice([1, 2, 3, 4, 4, 5])
        exponent = rng.choice([rng.randrange(0, 10 ** size), rng.randrange(4890, 4960)])
        if rng.random() < 0.05:
            exponent = "0" * rng.randrange(1, 5) + str(exponent) + "9" * rng.randrange(0, 8)
        parts.append(str(exponent) if rng.random() < 0.95 else "")
    if rng.random() < 0.3:
        parts.append(rng.choice([" 1", "/4", ",000", ".5", "x", "E2", "-3", "e"]))
    return "".join(parts)


def generate(seed, count):
    rng = random.Random(seed)
    cases = []
    makers = [
        (0.35, lambda: ("B", random_pattern(rng))),
        (0.2, lambda: ("B", decimal_boundary(rng))),
        (0.15, lambda: ("B", program_arithmetic(rng))),
        (0.3, lambda: ("T", random_text(rng).encode("latin-1").hex())),
    ]
    for _ in range(count):
        u = rng.random()
        for weight, make in makers:
            if u < weight:
                cases.append(make())
                break
            u -= weight
        else:
            cases.append(makers[-1][1]())
    return cases


def describe(case):
    kind, argument = case
    if kind == "T":
        text = bytes.fromhex(argument).decode("latin-1")
        if len(text) > 80:
            return "text %r ... %r (%d characters)" % (text[:30], text[-30:], len(text))
        return "text %r" % text
    negative, value = decode(argument)
    return "bits %s (%s%.20g)" % (argument, "-" if negative else "", float(value) if value < Fraction(10) ** 300 else 0)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--driver", required=True)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--cases", type=int, default=5000)
    parser.add_argument("--jobs", type=int, default=multiprocessing.cpu_count())
    parser.add_argument("--show", type=int, default=50)
    args = parser.parse_args()

    faults = reference_faults()
    if faults:
        print("\n".join(faults))
        return 1

    cases = generate(args.seed, args.cases)
    feed = "".join("%s %s\n" % case for case in cases)
    # SYNTHDIV_RUNNER: a command in front of the driver, such as an emulator.
    runner = shlex.split(os.environ.get("SYNTHDIV_RUNNER", ""))
    run = subprocess.run(runner + [args.driver], input=feed, capture_output=True, text=True, encoding="latin-1", check=True)
    actual = run.stdout.split("\n")[: len(cases)]
    with multiprocessing.Pool(args.jobs) as pool:
        model = pool.map(expected, cases, chunksize=64)
        text_cases = [(i, a) for i, (case, a) in enumerate(zip(cases, actual)) if case[0] == "T"]
        # A reading's texts are judged on the reference's own reading, or on
        # the library's where the rules leave the reading open.
        chosen = []
        for i, a in text_cases:
            bits = a.split("\t", 1)[0]
            chosen.append(bits if bits in model[i] else model[i][0])
        chosen_texts = pool.map(texts, chosen, chunksize=64)
    for (i, _), bits, shown in zip(text_cases, chosen, chosen_texts):
        model[i] = (model[i], bits + "\t" + shown)

    failures = 0
    for case, a, m in zip(cases, actual, model):
        if case[0] == "T":
            allowed, line = m
            ok = a.split("\t", 1)[0] in allowed and a == line
        else:
            line = m
            ok = a == line
        if not ok:
            failures += 1
            if failures <= args.show:
                print("MISMATCH %s\n  library:   %r\n  reference: %r" % (describe(case), a, line))
    print("%d cases, %d disagreements" % (len(cases), failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
