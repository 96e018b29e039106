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
// A divisor kept for many quotients; the software real saves its reciprocal.
using RealDivisor = SoftRealDivisor;

inline Real absolute_value(const Real& x) { return Real::from_bits(x.significand(), x.sign_and_exponent() & 0x7fff); }

}  // namespace synthdiv::numtext
#else
#include <cmath>
#define SYNTHDIV_REAL_IS_SOFTWARE 0

namespace synthdiv::numtext {

using Real = long double;
using RealDivisor = long double;

inline Real absolute_value(const Real& x) { return std::fabs(x); }

}  // namespace synthdiv::numtext
#endif

namespace synthdiv::numtext {

// The digit rules (18-digit forms, 2^127 saturation) depend on the 64-bit
// significand, so guard on the digits; sizeof is 16 on x86-64 and says nothing.
static_assert(std::numeric_limits<Real>::digits == 64, "Real must be the 80-bit extended format");

}  // namespace synthdiv::numtext
