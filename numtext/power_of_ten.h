#pragma once

#include <array>

#include "numtext/real.h"

namespace synthdiv::numtext {

// 10^0 .. 10^27: every one exact in 64 significand bits (5^27 < 2^64).
inline constexpr std::array<Real, 28> kExactPowersOfTen = [] {
  std::array<Real, 28> powers{};
  Real p = 1;
  for (Real& entry : powers) {
    entry = p;
    p *= 10;
  }
  return powers;
}();

// The factor P of the rule below for 28 ≤ a ≤ 8191, where it is rounded.
Real large_power_of_ten_factor(int a);

// The factor P of the rule below for 0 ≤ a ≤ 8191: 10^a as the rule
// rounds it, exact up to 10^27.
inline Real power_of_ten_factor(int a) {
  if (a < static_cast<int>(kExactPowersOfTen.size())) return kExactPowersOfTen[static_cast<unsigned>(a)];
  return large_power_of_ten_factor(a);
}

// The rule for |n| > 27, where the factor is not exact.
Real scale_by_large_power_of_ten(const Real& r, int n);

// r × 10^n with the rounding both number conversions are defined by:
//  - beyond ±4096, one step by the stored 10^4096 first (rounded);
//  - the factor P starts at the exact 10^(|n| mod 8) and picks up the stored
//    10^(8·2^i) for each set bit i of |n| div 8, lowest bit first, every
//    partial product rounded;
//  - then one rounded r × P (n > 0) or r / P (n < 0).
// For |n| ≤ 27 every factor is exact, so the result is correctly rounded:
// scale_by_power_of_ten(3, 2) == 300, scale_by_power_of_ten(1, -1) == 0.1L.
// |n| beyond 12287 acts as 12287 (the factor itself overflows there).
inline Real scale_by_power_of_ten(const Real& r, int n) {
  // The partial products of a factor below 10^28 are exact, so the table
  // gives the rule's value without multiplying.
  const unsigned magnitude = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
  if (magnitude >= kExactPowersOfTen.size()) return scale_by_large_power_of_ten(r, n);
  return n < 0 ? r / kExactPowersOfTen[magnitude] : r * kExactPowersOfTen[magnitude];
}

}  // namespace synthdiv::numtext
