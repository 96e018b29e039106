#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "numtext/real.h"

namespace synthdiv::numtext {

static_assert(std::endian::native == std::endian::little, "the 80-bit layout below is little-endian");

// The stored fields of an 80-bit real: the 64-bit significand (its leading
// bit stored, not implied) and the sign with the 15-bit biased exponent.
struct RealBits {
  std::uint64_t significand;
  std::uint16_t sign_and_exponent;

  int biased_exponent() const { return sign_and_exponent & 0x7fff; }
  bool sign() const { return (sign_and_exponent & 0x8000) != 0; }
};

inline RealBits bits_of(const Real& x) {
#if SYNTHDIV_REAL_IS_SOFTWARE
  return {x.significand(), x.sign_and_exponent()};
#else
  RealBits bits;
  std::memcpy(&bits.significand, &x, sizeof bits.significand);
  std::memcpy(&bits.sign_and_exponent, reinterpret_cast<const unsigned char*>(&x) + 8,
              sizeof bits.sign_and_exponent);
  return bits;
#endif
}

inline Real real_from_bits(std::uint64_t significand, std::uint16_t sign_and_exponent) {
#if SYNTHDIV_REAL_IS_SOFTWARE
  return Real::from_bits(significand, sign_and_exponent);
#else
  Real x = 0;
  std::memcpy(&x, &significand, sizeof significand);
  std::memcpy(reinterpret_cast<unsigned char*>(&x) + 8, &sign_and_exponent, sizeof sign_and_exponent);
  return x;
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
