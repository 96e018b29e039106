#pragma once

#include <cfloat>
#include <limits>

// The program's only numeric type: the 80-bit extended real. Where long
// double is that format (x86) it is long double; elsewhere (aarch64, where
// it is a 128-bit quad, or compilers where it is a double) it is the
// software real, which gives the same bits. SYNTHDIV_SOFT_REAL forces the
// software real, so that it can be tested beside the hardware.
#if defined(SYNTHDIV_SOFT_REAL) || LDBL_MANT_DIG != 64
#include "numtext/soft_real.h"
#define SYNTHDIV_REAL_IS_SOFTWARE 1

namespace synthdiv::numtext {

using Real = SoftReal;

inline Real absolute_value(const Real& x) { return Real::from_bits(x.significand(), x.sign_and_exponent() & 0x7fff); }

// The nearest whole number, ties to even, of 0 ≤ x < 2^63.
inline std::uint64_t nearest_whole_number(const Real& x) { return x.nearest_whole_number(); }

}  // namespace synthdiv::numtext
#else
#include <cmath>
#include <cstdint>

#include "numtext/x87_bytes.h"
#define SYNTHDIV_REAL_IS_SOFTWARE 0

namespace synthdiv::numtext {

using Real = long double;

inline Real absolute_value(const Real& x) { return std::fabs(x); }

// The nearest whole number, ties to even, of 0 ≤ x < 2^63: adding 2^63
// leaves a unit in the last place of 1, so the addition itself rounds x
// (once, ties to even), and the sum's significand holds 2^63 + the result.
inline std::uint64_t nearest_whole_number(const Real& x) {
  return x87_bits(x + 0x1p63L).significand - (std::uint64_t{1} << 63);
}

}  // namespace synthdiv::numtext
#endif

namespace synthdiv::numtext {

// The digit rules (18-digit forms, 2^127 saturation) depend on the 64-bit
// significand, so guard on the digits; sizeof is 16 on x86-64 and says nothing.
static_assert(std::numeric_limits<Real>::digits == 64, "Real must be the 80-bit extended format");

}  // namespace synthdiv::numtext
