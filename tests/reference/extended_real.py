"""Exact model of the 80-bit extended real: decoding, rounding, encoding.

A real is held as (negative, Fraction magnitude); the sign is kept apart so
that a negative zero survives.
"""
from fractions import Fraction

MANTISSA_BITS = 64
BIAS = 16383
MIN_NORMAL_EXPONENT = 1 - BIAS  # -16382
LARGEST_EXPONENT_FIELD = 0x7FFE


class Overflow(Exception):
    """A rounded result beyond the largest finite real."""


def decode(pattern):
    """20 hex digits: sign and exponent (4), then the stored significand (16)."""
    top = int(pattern[:4], 16)
    mantissa = int(pattern[4:], 16)
    negative = bool(top >> 15)
    exponent_field = top & 0x7FFF
    if exponent_field == 0x7FFF:
        raise ValueError("not finite")
    if exponent_field == 0:
        # Denormals and pseudo-denormals share the smallest binade's scale.
        return negative, Fraction(mantissa, 1 << (BIAS - 1 + MANTISSA_BITS - 1))
    if not mantissa >> 63:
        raise ValueError("unnormal")
    shift = exponent_field - BIAS - (MANTISSA_BITS - 1)
    value = Fraction(mantissa) * (Fraction(2) ** shift)
    return negative, value


def exponent_field_of(pattern):
    return int(pattern[:4], 16) & 0x7FFF


def floor_log2(a):
    e = a.numerator.bit_length() - a.denominator.bit_length()
    if Fraction(2) ** e > a:
        e -= 1
    elif Fraction(2) ** (e + 1) <= a:
        e += 1
    return e


def round_half_even_ratio(n, d):
    q, r = divmod(n, d)
    if 2 * r > d or (2 * r == d and q & 1):
        q += 1
    return q


def round_fields(a):
    """Nearest real to the magnitude a >= 0, ties to even: (exponent field, mantissa)."""
    if a == 0:
        return 0, 0
    e = floor_log2(a)
    quantum = max(e, MIN_NORMAL_EXPONENT) - (MANTISSA_BITS - 1)
    if quantum >= 0:
        n = round_half_even_ratio(a.numerator, a.denominator << quantum)
    else:
        n = round_half_even_ratio(a.numerator << -quantum, a.denominator)
    if n == 1 << MANTISSA_BITS:
        n >>= 1
        quantum += 1
    if n >> 63 == 0:
        return 0, n  # subnormal (or zero after rounding)
    field = quantum + (MANTISSA_BITS - 1) + BIAS
    if field > LARGEST_EXPONENT_FIELD:
        raise Overflow()
    return field, n


def value_of_fields(field, mantissa):
    if field == 0:
        return Fraction(mantissa, 1 << (BIAS - 1 + MANTISSA_BITS - 1))
    return Fraction(mantissa) * Fraction(2) ** (field - BIAS - (MANTISSA_BITS - 1))


def round_real(a):
    """The real nearest to the magnitude a, as an exact Fraction."""
    return value_of_fields(*round_fields(a))


def encode(negative, a):
    field, mantissa = round_fields(a)
    return "%04X%016X" % ((0x8000 if negative else 0) | field, mantissa)


def pattern_of_rational(q):
    return encode(q < 0, abs(q))
