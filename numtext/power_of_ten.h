#pragma once

#include "numtext/real.h"

namespace synthdiv::numtext {

// r × 10^n with the rounding both number conversions are defined by:
//  - beyond ±4096, one step by the stored 10^4096 first (rounded);
//  - the factor P starts at the exact 10^(|n| mod 8) and picks up the stored
//    10^(8·2^i) for each set bit i of |n| div 8, lowest bit first, every
//    partial product rounded;
//  - then one rounded r × P (n > 0) or r / P (n < 0).
// For |n| ≤ 27 every factor is exact, so the result is correctly rounded:
// scale_by_power_of_ten(3, 2) == 300, scale_by_power_of_ten(1, -1) == 0.1L.
// |n| beyond 12287 acts as 12287 (the factor itself overflows there).
Real scale_by_power_of_ten(const Real& r, int n);

// The factor P above for 0 ≤ a ≤ 8191: 10^a as the rule rounds it.
Real power_of_ten_factor(int a);

}  // namespace synthdiv::numtext
