#pragma once

#include "numtext/real.h"
#include "numtext/x87_bytes.h"

namespace synthdiv::numtext {

inline RealBits bits_of(const Real& x) {
#if SYNTHDIV_REAL_IS_SOFTWARE
  return {x.significand(), x.sign_and_exponent()};
#else
  return x87_bits(x);
#endif
}

// A finite value the hardware accepts as an operand. Besides infinities and
// NaNs this rules out the "unnormal" encodings (exponent field set, leading
// significand bit clear): arithmetic never produces them, and the x87 unit
// turns them into NaN, so a number built from raw bytes must be refused.
inline bool is_finite_real(const Real& x) {
  const RealBits bits = bits_of(x);
  const int biased = bits.biased_exponent();
  if (biased == 0x7fff) return false;
  return biased == 0 || (bits.significand >> 63) != 0;
}

}  // namespace synthdiv::numtext
