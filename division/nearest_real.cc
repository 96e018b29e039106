#include "division/nearest_real.h"

#include <algorithm>
#include <cstdint>

#include "numtext/x87_bytes.h"

namespace synthdiv::division {
namespace {

using exact::BigInteger;

// The 80-bit format: a 64-bit significand with its leading bit stored, an
// exponent field biased by 16383 whose largest value is the infinities'.
constexpr std::int64_t kBias = 16383;
constexpr std::int64_t kSignificandBits = 64;
constexpr std::uint16_t kInfinityField = 0x7fff;
// The place of the subnormals' last bit, 2^-16445, the finest there is.
constexpr std::int64_t kFinestPlace = 1 - kBias - (kSignificandBits - 1);

numtext::Real real_of(std::uint64_t significand, std::uint16_t sign_and_exponent) {
#if SYNTHDIV_REAL_IS_SOFTWARE
  return numtext::Real::from_bits(significand, sign_and_exponent);
#else
  return numtext::x87_value({significand, sign_and_exponent});
#endif
}

// e with 2^e <= n/d < 2^(e+1), for n, d > 0.
std::int64_t binary_exponent(const BigInteger& n, const BigInteger& d) {
  const std::int64_t guess = static_cast<std::int64_t>(boost::multiprecision::msb(n)) -
                             static_cast<std::int64_t>(boost::multiprecision::msb(d));
  // n/d is in [2^(guess-1), 2^(guess+1)): one comparison decides.
  const bool below = guess >= 0 ? n < (d << static_cast<unsigned>(guess)) : (n << static_cast<unsigned>(-guess)) < d;
  return below ? guess - 1 : guess;
}

}  // namespace

std::optional<numtext::Real> nearest_real(const exact::Rational& value) {
  if (value.sign() == 0) return numtext::Real(0);
  const std::uint16_t sign = value.sign() < 0 ? 0x8000 : 0;
  BigInteger n = boost::multiprecision::abs(value.numerator());
  BigInteger d = value.denominator();

  const std::int64_t exponent = binary_exponent(n, d);
  if (exponent >= kInfinityField - kBias) return std::nullopt;
  // Below half the least subnormal: zero, without shifting by thousands of
  // bits for nothing. (Exactly half rounds to zero too, the even side.)
  if (exponent < kFinestPlace - 1) return real_of(0, sign);

  // The value in units of its last place, 2^place: 64 bits for a normal
  // value, fewer where the subnormals' place stops the scale.
  std::int64_t place = std::max(exponent - (kSignificandBits - 1), kFinestPlace);
  if (place >= 0) {
    d <<= static_cast<unsigned>(place);
  } else {
    n <<= static_cast<unsigned>(-place);
  }
  BigInteger units;
  BigInteger remainder;
  boost::multiprecision::divide_qr(n, d, units, remainder);
  const int half = (remainder << 1u).compare(d);  // the rest against half a unit
  if (half > 0 || (half == 0 && boost::multiprecision::bit_test(units, 0))) ++units;

  constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << (kSignificandBits - 1);
  if (units == BigInteger(1) << static_cast<unsigned>(kSignificandBits)) {
    // Rounded up to the next power of two: one bit fewer, a place higher.
    units >>= 1u;
    ++place;
  }
  const auto significand = units.convert_to<std::uint64_t>();
  // A subnormal has the field 0 and the scale of the field 1; a value that
  // rounds up to the least normal has its leading bit and that field.
  const std::int64_t field = significand >= kLeadingBit ? place + (kSignificandBits - 1) + kBias : 0;
  if (field >= kInfinityField) return std::nullopt;
  return real_of(significand, static_cast<std::uint16_t>(sign | field));
}

}  // namespace synthdiv::division
