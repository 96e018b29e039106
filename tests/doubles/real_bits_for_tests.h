#pragma once

#include <cstdint>

#include "numtext/real.h"
#include "numtext/x87_bytes.h"

namespace synthdiv::numtext {

// A real from its raw fields, any encoding the hardware has included
// (NaNs, unnormals, pseudo-denormals): the program itself never builds one.
inline Real real_from_bits(std::uint64_t significand, std::uint16_t sign_and_exponent) {
#if SYNTHDIV_REAL_IS_SOFTWARE
  return Real::from_bits(significand, sign_and_exponent);
#else
  return x87_value({significand, sign_and_exponent});
#endif
}

}  // namespace synthdiv::numtext
