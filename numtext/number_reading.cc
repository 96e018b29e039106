#include "numtext/number_reading.h"

#include <cstdint>

#include "numtext/power_of_ten.h"

namespace synthdiv::numtext {
namespace {

constexpr int kMostDigitsKept = 18;     // later digits are dropped, not rounded
constexpr int kLargestExponent = 9999;  // typed exponents saturate here
constexpr int kOrderTooLarge = 4933;
// Orders of -4933 and less read as 0; between that and this bound a reading
// may be 0 or the nearest real. It is 0, so that every tiny text reads
// alike instead of depending on how many digits it has.
constexpr int kSmallestExactOrder = -4914;
constexpr Real kSaturatedMagnitude = 0x1p127L;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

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
  const std::int32_t as_signed = value >= 0x8000 ? static_cast<std::int32_t>(value) - 0x10000
                                                 : static_cast<std::int32_t>(value);
  return {Real(as_signed), i};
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

  bool negative = false;
  if (i < end && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';

  // The mantissa: M holds the first 18 significant digits exactly; the order
  // counts significant digits before the point, or minus the zeros between
  // the point and the first significant digit.
  std::uint64_t kept = 0;
  int kept_count = 0;
  const auto keep = [&](char digit) {
    if (kept_count == kMostDigitsKept) return;
    kept = kept * 10 + static_cast<unsigned>(digit - '0');
    ++kept_count;
  };
  const std::size_t mantissa_start = i;
  while (i < end && t[i] == '0') ++i;  // zeros in front are not significant
  const std::size_t whole_start = i;
  for (; i < end && is_digit(t[i]); ++i) keep(t[i]);
  std::int64_t order = static_cast<std::int64_t>(i - whole_start);
  bool any_digit = i > mantissa_start;
  if (i < end && t[i] == '.') {
    ++i;
    if (kept_count == 0) {
      const std::size_t zeros_start = i;
      while (i < end && t[i] == '0') ++i;
      order = -static_cast<std::int64_t>(i - zeros_start);
      any_digit = any_digit || i > zeros_start;
    }
    const std::size_t fraction_start = i;
    for (; i < end && is_digit(t[i]); ++i) keep(t[i]);
    any_digit = any_digit || i > fraction_start;
  }
  if (!any_digit) return {negative ? -Real(0) : Real(0), 0};

  int exponent = 0;
  if (i < end && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
    ++i;
    bool exponent_negative = false;
    if (i < end && (t[i] == '+' || t[i] == '-')) exponent_negative = t[i++] == '-';
    for (; i < end && is_digit(t[i]); ++i) {
      exponent = exponent * 10 + (t[i] - '0');
      if (exponent > kLargestExponent) exponent = kLargestExponent;
    }
    if (exponent_negative) exponent = -exponent;
  }

  // M times 10^q, M divided by 10^-q, or M itself for q = 0, the power
  // formed from 1 under the power-of-ten rule, the result rounded once.
  Real magnitude = 0;  // also for an order too small
  order += exponent;
  const bool too_large = kept_count > 0 && order >= kOrderTooLarge;
  if (too_large) {
    magnitude = kSaturatedMagnitude;
  } else if (kept_count > 0 && order >= kSmallestExactOrder) {
    const int q = static_cast<int>(order) - kept_count;
    magnitude = Real(kept);
    if (q > 0) magnitude *= power_of_ten_factor(q);
    if (q < 0) magnitude /= power_of_ten_factor(-q);
  }
  return {negative ? -magnitude : magnitude, i, too_large};
}

}  // namespace synthdiv::numtext
