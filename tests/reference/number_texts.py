"""Exact model of the number texts: the 18-digit form, the canonical number
text, the number reading, printing through a format mask and the
right-aligned number field. Written from the rules alone, literally, with
exact rationals, so that it shares no shortcut with the program."""
from fractions import Fraction

from extended_real import Overflow, decode, encode, exponent_field_of, floor_log2, round_half_even_ratio, round_real
from power_of_ten import scale

TEN17 = 10 ** 17
TEN18 = 10 ** 18


def nearest_integer(a):
    return round_half_even_ratio(a.numerator, a.denominator)


def eighteen_digit_form(m):
    """(y, k) for a nonzero magnitude m: 10^17 <= y < 10^18, m ~ 0.y × 10^(k+1)."""
    e = floor_log2(m)
    k = (e * 19728) // 65536  # floor, also for negative e
    while True:
        y = nearest_integer(scale(m, 17 - k))
        if y >= TEN18:
            y = nearest_integer(round_real(Fraction(y, 10)))
            k += 1
        if y >= TEN17:
            return y, k
        # The estimate came out one too high (tiny magnitudes): one lower.
        k -= 1


def canonical_text(pattern):
    negative, m = decode(pattern)
    if exponent_field_of(pattern) == 0:
        return "0"
    y, k = eighteen_digit_form(m)
    d = y // 1000
    if (y // 100) % 10 >= 5:
        d += 1
    if d == 10 ** 15:
        d = 10 ** 14
        k += 1
    big_e = k + 1
    digits = str(d)
    assert len(digits) == 15
    digits = digits.rstrip("0")
    n = len(digits)
    p = big_e - n
    if p >= 0 and n + p <= 15:
        text = digits + "0" * p
    elif p < 0 and -p <= 15:
        if n > -p:
            text = digits[: n + p] + "." + digits[n + p:]
        else:
            text = "." + "0" * (-p - n) + digits
    else:
        text = digits[0]
        if n > 1:
            text += "." + digits[1:]
        shown = big_e - 1
        text += "E" + ("+" if shown >= 0 else "-") + str(abs(shown))
    return ("-" if negative else "") + text


# --- number reading ------------------------------------------------------

TWO_127 = Fraction(2) ** 127
RADIX_BASES = {"H": 16, "O": 8, "Q": 8, "B": 2}
HEX_DIGITS = "0123456789ABCDEF"


def _radix_reading(t, i):
    base = RADIX_BASES.get(t[i:i + 1].upper())
    if base is None:
        base = 8
    else:
        i += 1
    value = 0
    count = 0
    while i < len(t):
        c = t[i].upper()
        digit = HEX_DIGITS.find(c) if c else -1
        if digit < 0 or digit >= base:
            break
        value = value * base + digit
        count += 1
        i += 1
    if count == 0 or value > 0xFFFF:
        value = 0
    if value >= 0x8000:
        value -= 0x10000
    return encode(value < 0, Fraction(abs(value)))


def reading(t):
    """Pattern of the reading, or a set of acceptable patterns where the
    rules leave the choice open (orders -4932 to -4915)."""
    i = 0
    while i < len(t) and t[i] in " \t\n":
        i += 1
    if t[i:i + 1] == "&":
        return {_radix_reading(t, i + 1)}
    negative = False
    if t[i:i + 1] in ("+", "-"):
        negative = t[i] == "-"
        i += 1
    significant = ""   # all significant digits
    before_point = 0   # significant digits before the point
    zeros_after_point = 0  # zeros between the point and the first significant digit
    any_digit = False
    seen_point = False
    while i < len(t):
        c = t[i]
        if c in "0123456789":
            any_digit = True
            if significant or c != "0":
                significant += c
                if not seen_point:
                    before_point += 1
            elif seen_point:
                zeros_after_point += 1
            i += 1
        elif c == "." and not seen_point:
            seen_point = True
            i += 1
        else:
            break
    exponent = 0
    if i < len(t) and t[i] in "EeDd":
        i += 1
        exponent_negative = False
        if t[i:i + 1] in ("+", "-"):
            exponent_negative = t[i] == "-"
            i += 1
        while i < len(t) and t[i] in "0123456789":
            exponent = min(9999, exponent * 10 + int(t[i]))
            i += 1
        if exponent_negative:
            exponent = -exponent
    if not any_digit or not significant:
        return {encode(negative, Fraction(0))}
    if before_point:
        order = before_point + exponent
    else:
        order = -zeros_after_point + exponent
    if order >= 4933:
        return {encode(negative, TWO_127)}
    if order <= -4933:
        return {encode(negative, Fraction(0))}
    m = int(significant[:18])
    q = order - min(len(significant), 18)
    choices = set()
    if order <= -4915:
        choices.add(encode(negative, Fraction(0)))
        choices.add(encode(negative, Fraction(m) * Fraction(10) ** q))
    try:
        if q > 0:
            value = round_real(m * scale(Fraction(1), q))
        elif q < 0:
            value = round_real(m / scale(Fraction(1), -q))
        else:
            value = Fraction(m)
        choices.add(encode(negative, value))
    except Overflow:
        if not choices:
            raise
    return choices


# --- format-mask printing ------------------------------------------------

FIELD_PAIRS = ("+#", "+.", ".#", "**", "$$", ",.", ",,", "\\ ", "\\\\")


def _begins_field(mask, j):
    if mask[j] in "#!&":
        return True
    return mask[j:j + 2] in FIELD_PAIRS


def _literal_text(mask, j):
    out = ""
    while j < len(mask):
        if _begins_field(mask, j):
            break
        if mask[j] == "_":
            if j + 1 < len(mask):
                out += mask[j + 1]
                j += 2
            else:
                out += "_"
                j += 1
            continue
        out += mask[j]
        j += 1
    return out


def _round_digits(digits, count):
    """First `count` digits of the digit list, rounded on the next one, halves
    up. Returns (kept digits as a list, carried out of the first)."""
    kept = digits[:count]
    while len(kept) < count:
        kept.append(0)
    nxt = digits[count] if count < len(digits) else 0
    if nxt < 5:
        return kept, False
    i = count - 1
    while i >= 0 and kept[i] == 9:
        kept[i] = 0
        i -= 1
    if i < 0:
        return kept, True
    kept[i] += 1
    return kept, False


def format_with_mask(mask, pattern):
    # 1. Digit field.
    integer_positions = 0
    fraction_positions = 0
    point = False
    j = 0
    while j < len(mask):
        c = mask[j]
        if c == "#":
            if point:
                fraction_positions += 1
            else:
                integer_positions += 1
        elif c == "." and not point:
            point = True
        else:
            break
        j += 1
    assert integer_positions + fraction_positions > 0, mask
    width = integer_positions + fraction_positions + (1 if point else 0)
    literal = _literal_text(mask, j)

    # 2. Digits.
    negative_bit, m = decode(pattern)
    zero_kind = exponent_field_of(pattern) == 0
    if zero_kind:
        y, big_e = 0, 1
        y_digits = [0] * 18
    else:
        y, k = eighteen_digit_form(m)
        big_e = k + 1
        y_digits = [int(c) for c in str(y)]
    if big_e < -18:
        big_e = -18
    n = big_e if big_e >= 1 else 0
    s = y_digits if big_e >= 0 else [0] * (-big_e) + y_digits
    f = fraction_positions

    # 3. Sign.
    negative = negative_bit and not zero_kind
    overflow = False
    p = integer_positions - 1 if negative else integer_positions
    if integer_positions == 0 and negative:
        width += 1
        p = 0
        overflow = True

    def lay_out(fraction, integer):
        text = "".join(map(str, fraction))
        if point:
            text = "." + text
        text = "".join(map(str, integer)) + text
        if negative:
            text = "-" + text
        return text

    # 4. Exponent layout.
    if big_e - 1 > 18 - f:
        kept, carried = _round_digits(y_digits, p + f)
        x = big_e - p
        if carried:
            kept = [1] + [0] * (p + f - 1) if p + f > 0 else []
            x += 1
        mantissa = lay_out(kept[p:], kept[:p])
        exponent_part = "E" + ("+" if x >= 0 else "-") + "%02d" % abs(x)
        width += len(exponent_part)
        text = mantissa + exponent_part
        return "%" + text.rjust(width) + literal

    # 5. Integer overflow.
    if n > p:
        width += n - p
        p = n
        overflow = True

    # 6. Rounding.
    if n + f == 0:
        if s[0] >= 5:
            kept, n = [1], 1
            if n > p:  # unreachable with the masks of this program
                width += 1
                overflow = True
        else:
            kept = []
    else:
        kept, carried = _round_digits(s, n + f)
        if carried:
            kept = [1] + [0] * (n + f)
            n += 1
            if n > p:
                width += 1
                overflow = True

    # 7. Field text.
    integer = kept[:n]
    if n == 0 and p > 0:
        integer = [0]
    text = lay_out(kept[n:], integer)
    return ("%" if overflow else "") + text.rjust(width) + literal


def number_field(pattern, width):
    t = canonical_text(pattern)[:width]
    t = t.rjust(width, "#")
    t = "".join("#" if c in "-1234567890" else c for c in t)
    return format_with_mask(t, pattern)
