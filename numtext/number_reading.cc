#include "numtext/number_reading.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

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
// fractions such as ".333333333333333".
std::uint64_t load_eight(const char* p) {
  std::uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

bool are_eight_digits(std::uint64_t v) {
  // Each byte 0x30..0x39: its high half is 3, and adding 6 keeps it so.
  return ((v & 0xF0F0F0F0F0F0F0F0u) | (((v + 0x0606060606060606u) & 0xF0F0F0F0F0F0F0F0u) >> 4)) ==
         0x3333333333333333u;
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
// value read as signed. No digit, or more than 16 bits, reads as 0.
Real read_radix_form(std::string_view t) {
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
  if (!any_digit || too_wide) return 0;
  return static_cast<Real>(value >= 0x8000 ? static_cast<std::int32_t>(value) - 0x10000
                                           : static_cast<std::int32_t>(value));
}

Real with_sign(bool negative, const Real& magnitude) { return negative ? -magnitude : magnitude; }

}  // namespace

Real number_reading(std::string_view t) {
  std::size_t i = 0;
  const std::size_t end = t.size();
  while (i < end && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n')) ++i;
  if (i < end && t[i] == '&') return read_radix_form(t.substr(i + 1));

  bool negative = false;
  if (i < end && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';

  // Mantissa: M holds the first 18 significant digits exactly; the order
  // counts significant digits before the point, or minus the zeros between
  // the point and the first significant digit.
  std::uint64_t kept = 0;
  int kept_count = 0;
  std::int64_t significant_count = 0;
  std::int64_t order = 0;
  bool seen_point = false;
  while (i < end && t[i] == '0') ++i;  // zeros in front are not significant
  if (i < end && t[i] == '.') {
    seen_point = true;
    for (++i; i < end && t[i] == '0'; ++i) --order;
  }
  for (;;) {
    const std::size_t run_start = i;
    for (; end - i >= 8 && kept_count + 8 <= kMostDigitsKept && are_eight_digits(load_eight(t.data() + i));
         i += 8, kept_count += 8) {
      kept = kept * 100'000'000 + value_of_eight_digits(load_eight(t.data() + i));
    }
    for (; i < end && kept_count < kMostDigitsKept && is_digit(t[i]); ++i, ++kept_count) {
      kept = kept * 10 + static_cast<unsigned>(t[i] - '0');
    }
    while (i < end && is_digit(t[i])) ++i;  // dropped, but they count
    const auto run = static_cast<std::int64_t>(i - run_start);
    significant_count += run;
    if (!seen_point) order += run;
    if (seen_point || i >= end || t[i] != '.') break;
    seen_point = true;
    ++i;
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

  if (significant_count == 0) return with_sign(negative, 0);
  order += exponent;
  if (order >= kOrderTooLarge) return with_sign(negative, kSaturatedMagnitude);
  if (order < kSmallestExactOrder) return with_sign(negative, 0);

  const int q = static_cast<int>(order) - kept_count;
  const Real m = static_cast<Real>(static_cast<std::int64_t>(kept));  // < 10^18: exact, and one load
  if (q > 0) return with_sign(negative, m * scale_by_power_of_ten(1, q));
  if (q < 0) return with_sign(negative, m / scale_by_power_of_ten(1, -q));
  return with_sign(negative, m);
}

}  // namespace synthdiv::numtext
