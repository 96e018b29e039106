#pragma once

#include <bit>
#include <cfloat>
#include <cstdint>
#include <cstring>

namespace synthdiv::numtext {

// The stored fields of an 80-bit real: the 64-bit significand (its leading
// bit stored, not implied) and the sign with the 15-bit biased exponent.
struct RealBits {
  std::uint64_t significand;
  std::uint16_t sign_and_exponent;

  int biased_exponent() const { return sign_and_exponent & 0x7fff; }
  bool sign() const { return (sign_and_exponent & 0x8000) != 0; }
};

#if LDBL_MANT_DIG == 64
static_assert(std::endian::native == std::endian::little, "the x87 byte layout below is little-endian");

// Where long double is the x87 format its bytes hold the fields: 0-7 the
// significand, 8-9 the sign and exponent (the rest is padding).
inline RealBits x87_bits(const long double& x) {
  RealBits bits;
  std::memcpy(&bits.significand, &x, sizeof bits.significand);
  std::memcpy(&bits.sign_and_exponent, reinterpret_cast<const unsigned char*>(&x) + 8, sizeof bits.sign_and_exponent);
  return bits;
}

inline long double x87_value(const RealBits& bits) {
  long double x = 0;
  std::memcpy(&x, &bits.significand, sizeof bits.significand);
  std::memcpy(reinterpret_cast<unsigned char*>(&x) + 8, &bits.sign_and_exponent, sizeof bits.sign_and_exponent);
  return x;
}
#endif

}  // namespace synthdiv::numtext
