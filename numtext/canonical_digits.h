#pragma once

#include <cstdint>

#include "numtext/decimal_form.h"
#include "numtext/digit_writing.h"

namespace synthdiv::numtext {

// The digits and the shape of the canonical number text, without the text:
// the number field derives its mask from them. Inline, since they sit on the
// per-value paths of both the text and the field.

inline constexpr int kCanonicalSignificantDigits = 15;

// |x| = digits × 10^(exponent − count), `digits` having `count` (1 to 15)
// digits and no trailing zero; count 0 for a zero.
struct CanonicalDigits {
  std::uint64_t digits;
  int count;
  int exponent;
  bool negative;
};

namespace canonical_detail {

// One step of dropping trailing zeros, by 10^k: when 2^k divides d, then
// (d / 2^k) times the inverse of 5^k modulo 2^64 is the exact quotient by
// 5^k if 5^k divides it, and is larger than 2^64 / 5^k otherwise. A test
// and a division in one multiplication, without a branch.
template <int k>
inline void drop_zeros(std::uint64_t& d, int& count) {
  constexpr std::uint64_t kInverseOf5k = [] {
    std::uint64_t inverse = 1;
    for (int i = 0; i < k; ++i) inverse *= 0xCCCCCCCCCCCCCCCDu;  // 5 × this ≡ 1 (mod 2^64)
    return inverse;
  }();
  constexpr std::uint64_t kLargestQuotient = [] {
    std::uint64_t power = 1;
    for (int i = 0; i < k; ++i) power *= 5;
    return ~std::uint64_t{0} / power;
  }();
  const std::uint64_t quotient = (d >> k) * kInverseOf5k;
  const bool divisible = ((d & ((std::uint64_t{1} << k) - 1)) == 0) & (quotient <= kLargestQuotient);
  d = divisible ? quotient : d;
  count -= divisible ? k : 0;
}

}  // namespace canonical_detail

// The 18-digit form taken to 15 digits, the 16th digit deciding, halves
// away from zero (so ...4996 after the 15th rounds up: it is ...500 in the
// 18-digit form); then the trailing zeros dropped.
inline CanonicalDigits canonical_digits(const DecimalForm& form) {
  if (form.digits == 0) return {0, 0, 1, false};
  // The 16th digit is as likely 5 to 9 as not: added, not branched on.
  std::uint64_t d = form.digits / 1000 + ((form.digits / 100) % 10 >= 5 ? 1 : 0);
  int exponent = form.exponent;
  if (d == kIntegerPowersOfTen[15]) {
    d = kIntegerPowersOfTen[14];  // 999…9 became 1000…0: one place more
    ++exponent;
  }
  int count = kCanonicalSignificantDigits;
  canonical_detail::drop_zeros<8>(d, count);  // at most 14 zeros: 8 + 4 + 2
  canonical_detail::drop_zeros<4>(d, count);
  canonical_detail::drop_zeros<2>(d, count);
  canonical_detail::drop_zeros<1>(d, count);
  return {d, count, exponent, form.negative};
}

enum class CanonicalForm { kZero, kInteger, kPointInside, kPointFirst, kExponent };

inline CanonicalForm canonical_form(const CanonicalDigits& d) {
  if (d.count == 0) return CanonicalForm::kZero;
  const int p = d.exponent - d.count;  // |x| = digits × 10^p
  if (p >= 0) return d.exponent <= kCanonicalSignificantDigits ? CanonicalForm::kInteger : CanonicalForm::kExponent;
  if (-p > kCanonicalSignificantDigits) return CanonicalForm::kExponent;
  return d.exponent > 0 ? CanonicalForm::kPointInside : CanonicalForm::kPointFirst;
}

// Where the text puts its characters, as 0-based indexes; -1 when absent.
struct CanonicalLayout {
  int length;
  int point;
  int exponent_letter;  // "E"; its sign follows it
};

inline CanonicalLayout canonical_layout(const CanonicalDigits& d) {
  const int sign = d.negative ? 1 : 0;
  switch (canonical_form(d)) {
    case CanonicalForm::kZero: return {1, -1, -1};
    case CanonicalForm::kInteger: return {sign + d.exponent, -1, -1};
    case CanonicalForm::kPointInside: return {sign + d.count + 1, sign + d.exponent, -1};
    case CanonicalForm::kPointFirst: return {sign + 1 + d.count - d.exponent, sign, -1};
    case CanonicalForm::kExponent: break;
  }
  const int letter = sign + (d.count > 1 ? d.count + 1 : 1);
  const int shown = d.exponent - 1;
  const int magnitude = shown < 0 ? -shown : shown;
  const int exponent_digits = decimal_digit_count(static_cast<std::uint64_t>(magnitude));
  return {letter + 2 + exponent_digits, d.count > 1 ? sign + 1 : -1, letter};
}

}  // namespace synthdiv::numtext
