#pragma once

#include <limits>

namespace synthdiv::numtext {

// The program's only numeric type: the 80-bit extended real. Its digit
// rules (18-digit forms, 2^127 saturation) depend on the 64-bit significand,
// so guard on the digits; sizeof is 16 on x86-64 and says nothing.
using Real = long double;
static_assert(std::numeric_limits<Real>::digits == 64, "Real must be the 80-bit extended format");

}  // namespace synthdiv::numtext
