// Known answers of the software real, as the x87 unit gives them, for the
// machines without one; soft_real_hardware_test.cc compares against the unit
// itself where there is one.
#include "numtext/soft_real.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace synthdiv::numtext {
namespace {

using Limits = std::numeric_limits<SoftReal>;

// Takes the sign and exponent first, the reverse of from_bits, so that a row reads from the top
// bit down. With the bias of 16383, bits(0x3FFF, 0x8000000000000000) is 1.
constexpr SoftReal bits(std::uint16_t sign_and_exponent, std::uint64_t significand) {
  return SoftReal::from_bits(significand, sign_and_exponent);
}

struct Answer {
  const char* name;
  SoftReal got;
  SoftReal expected;
};

// Compares the two fields instead of using ==, which takes -0 and 0 as equal and a NaN as unequal
// to itself: the rows for -0 and 0/0 could not be checked that way.
void expect_same_bits(const Answer& a) {
  EXPECT_EQ(a.got.sign_and_exponent(), a.expected.sign_and_exponent()) << a.name;
  EXPECT_EQ(a.got.significand(), a.expected.significand()) << a.name;
}

TEST(SoftReal, GivesTheHardwaresBits) {
  const SoftReal one = 1;
  const SoftReal zero = 0;
  const SoftReal tiny = Limits::denorm_min();
  // Exact: the least normal and the subnormals have the same spacing, so 0x8000000000000000 less
  // one unit is 0x7FFFFFFFFFFFFFFF, with the exponent field dropping to 0.
  const SoftReal below_normal = Limits::min() - tiny;
  for (const Answer& a : {
           // 1/3 is 1.0101... in binary times 2^-2, so the exponent field is 0x3FFF - 2 = 0x3FFD.
           // The 64 bits kept end in A and the bits cut off are more than half a unit, which
           // rounds the last digit up to B. 2/3 has the same significand and an exponent one
           // higher.
           Answer{"1/3", one / 3, bits(0x3FFD, 0xAAAAAAAAAAAAAAAB)},
           Answer{"2/3", SoftReal(2) / 3, bits(0x3FFE, 0xAAAAAAAAAAAAAAAB)},
           Answer{"1/10", one / 10, bits(0x3FFB, 0xCCCCCCCCCCCCCCCD)},
           Answer{"max × 2 overflows", Limits::max() * 2, bits(0x7FFF, 0x8000000000000000)},
           Answer{"max + half an ulp overflows", Limits::max() + Limits::max() * SoftReal(0x1p-64),
                  bits(0x7FFF, 0x8000000000000000)},
           Answer{"0/0", zero / zero, bits(0xFFFF, 0xC000000000000000)},
           Answer{"-1/0", -one / zero, bits(0xFFFF, 0x8000000000000000)},
           Answer{"-0 + -0", -zero + -zero, bits(0x8000, 0)},
           Answer{"1 - 1", one - one, bits(0x0000, 0)},
           Answer{"min/3 is subnormal", Limits::min() / 3, bits(0x0000, 0x2AAAAAAAAAAAAAAB)},
           Answer{"half the least subnormal ties to 0", tiny * SoftReal(0.5), bits(0x0000, 0)},
           Answer{"1.5 least subnormals tie to 2", tiny * SoftReal(1.5), bits(0x0000, 2)},
           Answer{"largest subnormal", below_normal, bits(0x0000, 0x7FFFFFFFFFFFFFFF)},
           Answer{"rounds up into the normals", below_normal * (one + SoftReal(0x1p-63)),
                  bits(0x0001, 0x8000000000000000)},
           Answer{"1 + half an ulp ties to 1", one + SoftReal(0x1p-64), bits(0x3FFF, 0x8000000000000000)},
           Answer{"odd + half an ulp ties up", (one + SoftReal(0x1p-63)) + SoftReal(0x1p-64),
                  bits(0x3FFF, 0x8000000000000002)},
           Answer{"the least 64-bit integer", SoftReal(std::numeric_limits<std::int64_t>::min()),
                  bits(0xC03E, 0x8000000000000000)},
           Answer{"0.1L", SoftReal(0.1L), bits(0x3FFB, 0xCCCCCCCCCCCCCCCD)},
           Answer{"1e4000L", SoftReal(1e4000L), bits(0x73E6, 0xD1BA8323FE558C61)},
           Answer{"-0.0", SoftReal(-0.0), bits(0x8000, 0)},
       }) {
    expect_same_bits(a);
  }
}

// The checks are made by the compiler: a constructor or operator used here that stops being
// constexpr breaks the build, not just the test.
TEST(SoftReal, BuildsTablesAtCompileTime) {
  constexpr SoftReal third = SoftReal(1) / 3;
  static_assert(third.significand() == 0xAAAAAAAAAAAAAAABu && third.sign_and_exponent() == 0x3FFD);
  static_assert(SoftReal(0x1p127L) * 2 == SoftReal(0x1p128));
  static_assert(SoftReal(1e300) > SoftReal(1e299) && -SoftReal(1) < SoftReal(0));
}

TEST(SoftReal, ComparesLikeTheHardware) {
  const SoftReal nan = Limits::quiet_NaN();
  const SoftReal zero = 0;
  // The two zeros differ in their sign bit, so equality and order cannot be taken from the raw
  // fields alone.
  EXPECT_TRUE(zero == -zero);
  EXPECT_FALSE(zero < -zero);
  EXPECT_TRUE(-Limits::denorm_min() < zero);
  EXPECT_TRUE(Limits::max() < Limits::infinity());
  EXPECT_TRUE(-Limits::infinity() < Limits::lowest());
  // Among negative numbers the larger magnitude is the smaller value, so the order of the fields
  // has to be turned round.
  EXPECT_TRUE(SoftReal(-3) < SoftReal(-2));
  EXPECT_FALSE(nan == nan);
  EXPECT_TRUE(nan != nan);
  // All four orderings are false for a NaN, so <= cannot be written as the negation of >.
  EXPECT_FALSE(nan < zero || nan > zero || nan <= zero || nan >= zero);
  // An "unnormal" encoding: the hardware refuses it, so it is no number.
  const SoftReal unnormal = bits(0x3FFF, 0x4000000000000000);
  // The exponent field is not 0 but the leading significand bit is clear. It compares like a NaN,
  // unequal even to itself, and arithmetic on it gives the quiet NaN's significand.
  EXPECT_FALSE(unnormal == unnormal);
  EXPECT_EQ((unnormal + 1).significand(), 0xC000000000000000u);
}

// Ties go to the even neighbour; below one half is 0, subnormals included.
TEST(SoftReal, RoundsToTheNearestWholeNumber) {
  struct Case {
    SoftReal value;
    std::uint64_t expected;
  };
  // The spacing of reals decides the hard rows. 0.5 + 2^-64 is the very next real above one half,
  // so it must give 1. At 2^62 the last significand bit is worth 0.5: adding 0.5 is a tie that
  // goes down to 2^62, adding 1.5 a tie that goes up to 2^62 + 2.
  for (const Case& c : {Case{0, 0}, Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{2.75, 3},
                        Case{SoftReal(0.5) + SoftReal(0x1p-64), 1}, Case{Limits::denorm_min(), 0},
                        Case{SoftReal(0x1p62) + SoftReal(0.5), std::uint64_t{1} << 62},
                        Case{SoftReal(0x1p62) + SoftReal(1.5), (std::uint64_t{1} << 62) + 2},
                        Case{SoftReal(999999999999999999u) / 10, 100000000000000000u}}) {
    EXPECT_EQ(c.value.nearest_whole_number(), c.expected) << c.value.significand();
  }
}

TEST(SoftReal, ConvertsToOtherFloatingTypes) {
  // The quotient is rounded twice, to 64 bits and then to 53. The first bit dropped the second
  // time is 0, so it rounds down and agrees with the direct division of doubles.
  EXPECT_EQ(static_cast<double>(SoftReal(1) / 3), 1.0 / 3);
  const SoftReal third = SoftReal(1) / 3;  // no long double is needed to hold it exactly
  EXPECT_EQ(SoftReal(static_cast<long double>(third)).significand(), third.significand());
}

}  // namespace
}  // namespace synthdiv::numtext
