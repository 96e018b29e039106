/*
 * Checks the rounding of exact fractions to 80-bit reals in two ways: a table of edge cases with
 * their expected bit patterns, and random fractions against the reals' own division. Results are
 * compared as significand and sign-and-exponent field, which tells a negative zero from a positive
 * one, as comparing values would not.
 */
#include "division/nearest_real.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>

#include "numtext/real_bits.h"

namespace synthdiv::division {
namespace {

using exact::BigInteger;
using exact::Rational;

BigInteger two_to(unsigned power) { return BigInteger(1) << power; }

// 2^power as a real, by doublings and halvings, each exact.
numtext::Real real_two_to(int power) {
  // Only one of the two loops runs, and neither for a power of 0.
  numtext::Real x = 1;
  for (int k = 0; k < power; ++k) x = x * 2;
  for (int k = 0; k > power; --k) x = x / 2;
  return x;
}

std::optional<numtext::RealBits> bits_of_nearest(const Rational& value) {
  const std::optional<numtext::Real> real = nearest_real(value);
  if (!real) return std::nullopt;
  return numtext::bits_of(*real);
}

// The significand of every normal power of two: the leading bit is stored, so 1 is this bit with
// the exponent field 16383.
constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

// Just above 2^64 neighbouring reals are 2 apart, so 2^64 + 1 and 2^64 + 3 are both ties. The
// first goes down to the significand 2^63, the second up to 2^63 + 2, since 2^63 + 1 between them
// is odd.
TEST(NearestReal, RoundsToNearestTiesToEvenAcrossTheWholeRange) {
  // One unit of the last place is 2^16320 here. The significand is odd, so a tie half a unit above
  // goes up, out of range, while a quarter unit rounds back.
  const BigInteger largest = BigInteger(kAllOnes) * two_to(16320);  // (2^64 - 1) 2^16320
  struct Row {
    const char* what;
    Rational value;
    std::optional<numtext::RealBits> bits;  // nullopt: out of range
  };
  const Row rows[] = {
      {"1", Rational(1), numtext::RealBits{kLeadingBit, 16383}},
      {"-1/2", Rational(-1, 2), numtext::RealBits{kLeadingBit, 0x8000 | 16382}},
      {"2^64 + 1, a tie, to the even 2^64", Rational(two_to(64) + 1), numtext::RealBits{kLeadingBit, 16383 + 64}},
      {"2^64 + 3, a tie, to the even 2^64 + 4", Rational(two_to(64) + 3),
       numtext::RealBits{kLeadingBit + 2, 16383 + 64}},
      {"both parts huge", Rational(BigInteger(10) * two_to(30000) + 1, two_to(30000)),
       numtext::RealBits{0xA000000000000000, 16383 + 3}},
      {"the least subnormal", Rational(1, two_to(16445)), numtext::RealBits{1, 0}},
      {"three quarters of it", Rational(3, two_to(16447)), numtext::RealBits{1, 0}},
      {"half of it, a tie, to zero", Rational(1, two_to(16446)), numtext::RealBits{0, 0}},
      {"far below it, zero with its sign", Rational(-1, two_to(20000)), numtext::RealBits{0, 0x8000}},
      {"the largest subnormal and a half, to the least normal", Rational(BigInteger(kAllOnes), two_to(16446)),
       numtext::RealBits{kLeadingBit, 1}},
      {"the largest real", Rational(largest), numtext::RealBits{kAllOnes, 0x7ffe}},
      {"-(the largest) - a quarter unit", Rational(-(largest + two_to(16318))),
       numtext::RealBits{kAllOnes, 0xfffe}},
      {"the largest + half a unit, a tie, to the infinity", Rational(largest + two_to(16319)), std::nullopt},
      {"2^16384", Rational(two_to(16384)), std::nullopt},
      {"-10^5000", Rational(-boost::multiprecision::pow(BigInteger(10), 5000)), std::nullopt},
  };
  for (const Row& row : rows) {
    const std::optional<numtext::RealBits> bits = bits_of_nearest(row.value);
    // An assertion that stops the test, since the patterns are dereferenced below; two empty
    // results agree and end the row.
    ASSERT_EQ(bits.has_value(), row.bits.has_value()) << row.what;
    if (!bits) continue;
    EXPECT_EQ(bits->significand, row.bits->significand) << row.what;
    EXPECT_EQ(bits->sign_and_exponent, row.bits->sign_and_exponent) << row.what;
  }
}

// A quotient of two reals holding whole numbers exactly is rounded once, to
// nearest: the real nearest the fraction, in the normal range and, scaled
// by exact powers of two, among the subnormals.
TEST(NearestReal, AgreesWithTheRealsOwnDivision) {
  // A fixed seed, so each run tries the same fractions.
  std::mt19937_64 random(20240611);
  // The scale 2^-16420 is split between the two operands as 2^-8000 and 2^8420. Both products stay
  // normal and exact, so the division is the only step that rounds; scaling a finished quotient
  // down could round it twice.
  const numtext::Real down = real_two_to(-8000);
  const numtext::Real up = real_two_to(8420);
  for (int trial = 0; trial < 20000; ++trial) {
    // Numbers of every length, so that short quotients come out exact.
    const std::int64_t n = static_cast<std::int64_t>(random() >> (random() % 64));
    // The lowest bit is set so that the denominator is never 0.
    const std::uint64_t d = (random() >> (random() % 64)) | 1u;
    const Rational value = Rational(BigInteger(n), BigInteger(d));
    const numtext::RealBits expected = numtext::bits_of(numtext::Real(n) / numtext::Real(d));
    const numtext::RealBits got = numtext::bits_of(*nearest_real(value));
    ASSERT_EQ(got.significand, expected.significand) << n << "/" << d;
    ASSERT_EQ(got.sign_and_exponent, expected.sign_and_exponent) << n << "/" << d;

    // Quotients below 2^38 in size land under 2^-16382, among the subnormals, and those of 2^-26
    // or less round to zero.
    const Rational tiny = value / Rational(two_to(16420));
    const numtext::RealBits expected_tiny = numtext::bits_of((numtext::Real(n) * down) / (numtext::Real(d) * up));
    const numtext::RealBits got_tiny = numtext::bits_of(*nearest_real(tiny));
    ASSERT_EQ(got_tiny.significand, expected_tiny.significand) << n << "/" << d << " / 2^16420";
    ASSERT_EQ(got_tiny.sign_and_exponent, expected_tiny.sign_and_exponent) << n << "/" << d << " / 2^16420";
  }
}

}  // namespace
}  // namespace synthdiv::division
