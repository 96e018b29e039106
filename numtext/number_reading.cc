#include "numtext/number_reading.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "numtext/decimal_form.h"
#include "numtext/power_of_ten.h"

namespace synthdiv::numtext {
namespace {

constexpr int kMostDigitsKept = 18;        // later digits are dropped, not rounded
constexpr int kLargestExponent = 9999;     // typed exponents saturate here
constexpr std::int64_t kOrderTooLarge = 4933;
// Orders of -4933 and less read as 0; between that and this bound a reading
// may be 0 or the nearest real. It is 0, so that every tiny text reads
// alike instead of depending on how many digits it has.
constexpr std::int64_t kSmallestExactOrder = -4914;
constexpr Real kSaturatedMagnitude = 0x1p127L;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Eight characters at once (little-endian load), for the long mantissas of
// fractions such as ".333333333333333": digit by digit the reading is a
// tenth slower, and it is already short of its speed goal.
std::uint64_t load_eight(const char* p) {
  std::uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

std::uint64_t value_of_eight_digits(std::uint64_t v) {
  v -= 0x3030303030303030u;
  v = v * 10 + (v >> 8);  // pairs of digits, in every other byte
  const std::uint64_t pairs = 0x000000FF000000FFu;
  return (((v & pairs) * 0x000F424000000064u) + (((v >> 16) & pairs) * 0x0000271000000001u)) >> 32;
}

int radix_digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The text after "&": a base letter, then digits into an unsigned 16-bit
// value read as signed. No digit, or more than 16 bits, reads as 0. The
// end counts from the start of t, and is 0 without a digit.
NumberReading read_radix_form(std::string_view t) {
  std::size_t i = 0;
  unsigned base = 8;
  if (i < t.size()) {
    switch (t[i]) {
      case 'H': case 'h': base = 16; ++i; break;
      case 'O': case 'o': case 'Q': case 'q': base = 8; ++i; break;
      case 'B': case 'b': base = 2; ++i; break;
      default: break;  // not consumed: octal digits follow directly
    }
  }
  std::uint32_t value = 0;
  bool any_digit = false;
  bool too_wide = false;
  for (; i < t.size(); ++i) {
    const int digit = radix_digit_value(t[i]);
    if (digit < 0 || static_cast<unsigned>(digit) >= base) break;
    any_digit = true;
    if (!too_wide) {
      value = value * base + static_cast<unsigned>(digit);
      too_wide = value > 0xffff;
    }
  }
  if (!any_digit) return {0, 0};
  if (too_wide) return {0, i};
  return {static_cast<Real>(value >= 0x8000 ? static_cast<std::int32_t>(value) - 0x10000
                                            : static_cast<std::int32_t>(value)),
          i};
}

// How many of the eight characters in v, from the first, are digits: a
// byte's high bit is set below '0' (the subtraction borrows) and above '9'
// (the addition carries into it). A borrow or carry only runs on from a
// byte that is flagged itself, so the first flag is right.
int leading_digits(std::uint64_t v) {
  const std::uint64_t flags = ((v + 0x4646464646464646u) | (v - 0x3030303030303030u)) & 0x8080808080808080u;
  return flags == 0 ? 8 : std::countr_zero(flags) / 8;
}

// The value of the first `count` (1 to 8) characters of v, all digits:
// moved to the end of an eight-digit text that starts with zeros.
std::uint64_t value_of_leading_digits(std::uint64_t v, int count) {
  if (count < 8) v = (v << (64 - 8 * count)) | (0x3030303030303030u >> (8 * count));
  return value_of_eight_digits(v);
}

// A run of digits from t[i]: the first of them into `kept` until it holds
// 18, the rest only counted. Returns where the run ends. Eight characters
// are looked at in one step; near the end of the text the eight are the
// text's last ones, moved down, so nothing past the text is read.
[[gnu::always_inline]] inline std::size_t read_digit_run(std::string_view t, std::size_t i, std::uint64_t& kept, int& kept_count) {
  const std::size_t end = t.size();
  if (end >= 8) {
    while (i < end) {
      const std::size_t left = end - i;
      const std::uint64_t v = left >= 8 ? load_eight(t.data() + i) : load_eight(t.data() + end - 8) >> (8 * (8 - left));
      const int digits = leading_digits(v);  // the bytes moved in past the end are 0: not digits
      const int taken = std::min(digits, kMostDigitsKept - kept_count);
      if (taken > 0) {
        kept = kept * kIntegerPowersOfTen[taken] + value_of_leading_digits(v, taken);
        kept_count += taken;
      }
      i += static_cast<std::size_t>(digits);
      if (digits < 8) break;
    }
    return i;
  }
  for (; i < end && kept_count < kMostDigitsKept && is_digit(t[i]); ++i, ++kept_count) {
    kept = kept * 10 + static_cast<unsigned>(t[i] - '0');
  }
  while (i < end && is_digit(t[i])) ++i;  // dropped, but they count
  return i;
}

// A run of digits from t[i], all of them into `kept`, for texts that turn
// out to have at most 18 (longer ones are read again by read_digit_run, so
// wrapping past 2^64 does no harm). Returns where the run ends.
[[gnu::always_inline]] inline std::size_t read_plain_run(std::string_view t, std::size_t i, std::uint64_t& kept) {
  const std::size_t end = t.size();
  if (end >= 8) {
    while (i < end) {
      const std::size_t left = end - i;
      const std::uint64_t v = left >= 8 ? load_eight(t.data() + i) : load_eight(t.data() + end - 8) >> (8 * (8 - left));
      const int digits = leading_digits(v);
      if (digits > 0) kept = kept * kIntegerPowersOfTen[digits] + value_of_leading_digits(v, digits);
      i += static_cast<std::size_t>(digits);
      if (digits < 8) break;
    }
    return i;
  }
  for (; i < end && is_digit(t[i]); ++i) kept = kept * 10 + static_cast<unsigned>(t[i] - '0');
  return i;
}

// How many decimal digits n has (0 for 0).
int significant_digits(std::uint64_t n) {
  const int estimate = (std::bit_width(n) * 1233) >> 12;  // 1233 / 4096 is just above log10(2)
  return estimate + static_cast<int>(n >= kIntegerPowersOfTen[static_cast<unsigned>(estimate)]);
}

Real with_sign(bool negative, const Real& magnitude) { return negative ? -magnitude : magnitude; }

// M with the text's sign (M is not zero and below 2^63), so that the
// rounding is the same for either sign; by arithmetic rather than a branch
// on the sign, as signs come at random. Inline on both paths: with the
// software real the compiler would otherwise make it a call.
[[gnu::always_inline]] inline Real signed_mantissa(bool negative, std::uint64_t kept) {
  const auto all_if_negative = -static_cast<std::int64_t>(negative);
  return static_cast<Real>((static_cast<std::int64_t>(kept) ^ all_if_negative) - all_if_negative);
}

// m × 10^q for |q| beyond the exact powers, kept out of line: the real it
// passes by reference would otherwise give every reading the hardened
// build's stack guard, a thirtieth of its time.
[[gnu::noinline]] Real scaled_by_large_power(Real m, int q) {
  const Real power = scale_by_large_power_of_ten(1, q < 0 ? -q : q);
  return q > 0 ? m * power : m / power;
}

}  // namespace

NumberReading read_number(std::string_view t) {
  std::size_t i = 0;
  const std::size_t end = t.size();
  while (i < end && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n')) ++i;
  if (i < end && t[i] == '&') {
    const NumberReading radix = read_radix_form(t.substr(i + 1));
    return {radix.value, radix.end == 0 ? 0 : i + 1 + radix.end};
  }

  // A sign or none, counted in without a branch: signs come at random, and
  // the branch measured slower.
  bool negative = false;
  if (i < end) {
    negative = t[i] == '-';
    i += static_cast<std::size_t>(negative || t[i] == '+');
  }

  // The usual text, at most 18 digits with or without a point and no
  // exponent, read straight into M over 10^decimals: 15 ns instead of 18
  // through the general reader below (21 instead of 23.5 with the software
  // real). Zeros in front are simply kept, as they add nothing to M.
  std::uint64_t kept = 0;
  std::size_t j = read_plain_run(t, i, kept);
  std::size_t digits = j - i;
  std::size_t decimals = 0;
  if (j < end && t[j] == '.') {
    const std::size_t first_decimal = j + 1;
    j = read_plain_run(t, first_decimal, kept);
    decimals = j - first_decimal;
    digits += decimals;
  }
  const char next = j < end ? static_cast<char>(t[j] | 0x20) : '\0';  // an exponent letter in either case
  const bool all_digits_kept = digits <= static_cast<std::size_t>(kMostDigitsKept);
  if (all_digits_kept && next != 'e' && next != 'd') {
    const std::size_t number_end = digits == 0 ? 0 : j;
    if (kept == 0) return {with_sign(negative, 0), number_end};
    const Real m = signed_mantissa(negative, kept);
    if (decimals == 0) return {m, number_end};
    return {m / kExactPowerOfTenDivisors[decimals], number_end};
  }

  // Mantissa: M holds the first 18 significant digits exactly; the order
  // counts significant digits before the point, or minus the zeros between
  // the point and the first significant digit.
  int kept_count = 0;
  std::int64_t significant_count = 0;
  std::int64_t order = 0;
  if (all_digits_kept) {
    // An exponent follows digits that were all read above: they stand, and
    // reading them again made huge and tiny texts a sixth slower.
    kept_count = significant_digits(kept);
    significant_count = kept_count;
    order = kept_count - static_cast<std::int64_t>(decimals);
    i = j;
  } else {
    kept = 0;
    bool seen_point = false;
    while (i < end && t[i] == '0') ++i;  // zeros in front are not significant
    if (i < end && t[i] == '.') {
      seen_point = true;
      for (++i; i < end && t[i] == '0'; ++i) --order;
    }
    for (;;) {
      const std::size_t run_start = i;
      i = read_digit_run(t, i, kept, kept_count);
      const auto run = static_cast<std::int64_t>(i - run_start);
      significant_count += run;
      if (!seen_point) order += run;
      if (seen_point || i >= end || t[i] != '.') break;
      seen_point = true;
      ++i;
    }
  }

  std::int64_t exponent = 0;
  if (i < end && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
    ++i;
    bool exponent_negative = false;
    if (i < end && (t[i] == '+' || t[i] == '-')) exponent_negative = t[i++] == '-';
    for (; i < end && is_digit(t[i]); ++i) {
      exponent = std::min<std::int64_t>(exponent * 10 + (t[i] - '0'), kLargestExponent);
    }
    if (exponent_negative) exponent = -exponent;
  }

  const std::size_t number_end = digits == 0 ? 0 : i;
  if (significant_count == 0) return {with_sign(negative, 0), number_end};
  order += exponent;
  if (order >= kOrderTooLarge) return {with_sign(negative, kSaturatedMagnitude), number_end};
  if (order < kSmallestExactOrder) return {with_sign(negative, 0), number_end};

  const int q = static_cast<int>(order) - kept_count;
  const Real m = signed_mantissa(negative, kept);
  // The power is 1 scaled by 10^|q| under the rule; below 10^28 that is the
  // exact table entry, taken directly so that no 1 is stored for the call.
  // For q = 0 (an integer, the commonest text) the quotient by the exact 1
  // is M itself, and leaving the division out saves a tenth of the time.
  if (q == 0) return {m, number_end};
  const int a = q < 0 ? -q : q;
  if (a < static_cast<int>(kExactPowersOfTen.size())) {
    const auto index = static_cast<unsigned>(a);
    return {q > 0 ? m * kExactPowersOfTen[index] : m / kExactPowerOfTenDivisors[index], number_end};
  }
  return {scaled_by_large_power(m, q), number_end};
}

}  // namespace synthdiv::numtext
