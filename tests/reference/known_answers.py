"""The reference checked against known answers first, so that a wrong edit to
the reference shows as itself and not as a fault of the library."""
from fractions import Fraction as F

from extended_real import encode, pattern_of_rational
from number_texts import canonical_text, format_with_mask, number_field, reading

TWO_127 = F(2) ** 127

CANONICAL = [
    (F(3), "3"), (F(-5, 2), "-2.5"), (F(1, 2), ".5"), (F(-1, 4), "-.25"),
    (F(1, 3), ".333333333333333"), (F(2, 3), ".666666666666667"), (F(-1, 3), "-.333333333333333"),
    (F(1, 30), "3.33333333333333E-2"), (F(12345678, 10), "1234567.8"), (F(12345678), "12345678"),
    (F(10**14), "100000000000000"), (F(10**15), "1E+15"), (F(1234567890123456), "1.23456789012346E+15"),
    (F(9999999999999995, 10), "1E+15"), (F(9999999999999999, 10**16), "1"),
    (F(1, 10**15), ".000000000000001"), (F(15, 10**16), "1.5E-15"), (F(1, 10**16), "1E-16"),
    (TWO_127, "1.70141183460469E+38"), (F(1234567890123454996, 10**19), ".123456789012346"),
    (F(10**100), "1E+100"), (F(1, 10**4900), "1E-4900"),
]

READINGS = [
    ("3/4", F(3)), ("  -1.5e2", F(-150)), ("00.50", F(1, 2)), ("5.", F(5)), ("1 2", F(1)),
    ("1,000", F(1)), ("1.2.3", F(12, 10)), ("+-5", F(0)), ("", F(0)), ("abc", F(0)), ("1E", F(1)),
    ("1D3", F(1000)), ("1e-2", F(1, 100)), ("1E2.5", F(100)),
    ("12345678901234567891", F(12345678901234567800)), ("1E4932", TWO_127), ("1E65536", TWO_127),
    ("-1E5000", -TWO_127), ("1E-5000", F(0)), ("&h1f", F(31)), ("&HFFFF", F(-1)),
    ("&H8000", F(-32768)), ("&H10000", F(0)), ("&H", F(0)), ("&O8", F(0)), ("&B101", F(5)),
    ("&Q17", F(15)), ("&17", F(15)), ("\t\n 4", F(4)),
]

MASKS = [
    ("#######", F(12345678, 10), "1234568"), ("#####.#", F(-1, 2), "   -0.5"),
    (".######", F(2, 3), ".666667"), ("#.#####", F(-1, 3), "-.33333"), ("#.#####", F(1, 30), "0.03333"),
    ("######.", F(1234565, 10), "123457."), ("#######", F(-1234567), "%-1234567"),
    ("#####.#", F(9999996, 100), "%100000.0"), (".######", F(99999999, 10**8), "%1.000000"),
    ("#.#####", F(-99999999, 10**8), "%-1.00000"), ("#######", 1 - F(1, 10**16), "      1"),
    ("#.#####", F(1234565, 10**6), "1.23457"), ("#.#####", F(-4, 10**7), "-.00000"),
    ("#####.#", F(-4, 100), "   -0.0"), ("###E+##", F(10**15), "%1000000000000000E"),
    ("###E+##", F(10**20), "%100E+18E"), ("#.#E+##", F(15 * 10**16), "%150000000000000000.0E"),
    ("##.#E+#", F(-15 * 10**19), "%-1.5E+20E"), ("#.#####", TWO_127, "%1.70141E+38"),
    ("#.###E+", F(1234 * 10**17), "%1.234E+20E+"), ("###E###", F(1, 10**20), "  0E"),
    ("###E###", -F(1, 10**16), " -0E"), ("##.#E+##", F(15 * 10**19), "%15.0E+19E"),
]

FIELDS = [
    (F(-3), 7, "     -3"), (F(0), 7, "      0"), (F(-25, 2), 7, "  -12.5"), (F(1, 2), 7, "    0.5"),
    (F(2, 3), 7, ".666667"), (F(-1, 3), 7, "-.33333"), (F(12345678, 10000), 7, "1234.57"),
    (F(12345678), 7, "%12345678"), (F(-123456), 7, "-123456"), (F(5), 8, "       5"),
    (F(1, 3), 8, ".3333333"),
]


def _label(value):
    return "%.17g" % float(value)  # huge integers cannot print in full


def reference_faults():
    """The known answers the reference gets wrong, as printable lines."""
    faults = []

    def check(what, got, want):
        if got != want:
            faults.append("reference: %s gives %r, not %r" % (what, got, want))

    for value, text in CANONICAL:
        check("canonical text of %s" % _label(value), canonical_text(pattern_of_rational(value)), text)
    check("canonical text of -0", canonical_text("8000" + "0" * 16), "0")
    for text, value in READINGS:
        check("reading of %r" % text, reading(text), {pattern_of_rational(value)})
    check("reading of '-0'", reading("-0"), {encode(True, F(0))})
    for mask, value, text in MASKS:
        check("mask %r with %s" % (mask, _label(value)), format_with_mask(mask, pattern_of_rational(value)), text)
    for value, width, text in FIELDS:
        check("field of %s at %d" % (_label(value), width), number_field(pattern_of_rational(value), width), text)
    return faults
