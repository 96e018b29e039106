#pragma once

#include <array>
#include <cstdint>

#include "numtext/fatal_error.h"
#include "numtext/real.h"

namespace synthdiv::numtext {

// The magnitude taken to 18 significant decimal digits, to nearest:
// |x| ≈ 0.y1 y2 … y18 × 10^exponent, with 10^17 ≤ digits < 10^18.
// Zero of either sign and the denormals (exponent field 0) have digits 0,
// exponent 1 and count as not negative. The canonical number text and the
// format-mask printer both start from this form.
//   3       -> digits 300000000000000000, exponent 1
//   -0.025  -> digits 250000000000000000, exponent -1, negative
struct DecimalForm {
  std::uint64_t digits;
  int exponent;
  bool negative;
};

inline constexpr std::uint64_t kSmallest18Digits = 100'000'000'000'000'000u;
inline constexpr std::uint64_t kSmallest19Digits = 1'000'000'000'000'000'000u;

// 10^0 .. 10^19, all of them below 2^64.
inline constexpr std::array<std::uint64_t, 20> kIntegerPowersOfTen = [] {
  std::array<std::uint64_t, 20> powers{};
  std::uint64_t p = 1;
  for (std::uint64_t& entry : powers) {
    entry = p;
    p *= 10;  // wraps after the last entry, which is never used
  }
  return powers;
}();

// Precondition: is_finite_real(x).
DecimalForm decimal_form_18(const Real& x);

// The 18-digit form of a value that must be a proper finite real; anything
// else is the fatal error report, code 6, raised at `place`.
DecimalForm checked_decimal_form(const Real& value, FailingPlace place);

}  // namespace synthdiv::numtext
