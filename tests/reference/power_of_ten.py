"""The power-of-ten scaling shared by both conversions, rounding as the
program does: every partial product of the factor is a real."""
from fractions import Fraction

from extended_real import round_real

# Entry i is the real nearest to 10^(8 × 2^i).
LARGE_POWERS = [round_real(Fraction(10) ** (8 << i)) for i in range(10)]
LARGEST_POWER = LARGE_POWERS[9]  # 10^4096


def scale(r, n):
    """r (an exact real, magnitude) times 10^n, rounded as the rule says."""
    if n > 4096:
        r = round_real(r * LARGEST_POWER)
        n -= 4096
    elif n < -4096:
        r = round_real(r / LARGEST_POWER)
        n += 4096
    if n == 0:
        return r
    a = abs(n)
    factor = Fraction(10) ** (a % 8)
    rest = a // 8
    i = 0
    while rest:
        if rest & 1:
            factor = round_real(factor * LARGE_POWERS[i])
        rest >>= 1
        i += 1
    return round_real(r * factor) if n > 0 else round_real(r / factor)


def factor_of(n):
    """The real standing for 10^n (n >= 0), as the reading forms it: 1 scaled."""
    return scale(Fraction(1), n)
