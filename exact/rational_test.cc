/*
 * Checks exact fractions from construction through arithmetic, ordering and failure on zero
 * divisors. Many results are compared as text from fraction_text, which shows the reduced terms
 * and the sign together, so a fault in that function would fail tests here too.
 */
#include "exact/rational.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "exact/fatal_error.h"
#include "exact/rational_text.h"

namespace synthdiv::exact {
namespace {

// Widens both numbers before the constructor sees them, so changing a sign there cannot overflow
// 64 bits.
Rational fraction(std::int64_t numerator, std::int64_t denominator) {
  return Rational(BigInteger(numerator), BigInteger(denominator));
}

TEST(Rational, FractionsComeInLowestTermsWithTheSignOnTheNumerator) {
  struct Row {
    std::int64_t numerator;
    std::int64_t denominator;
    const char* text;
  };
  // The last row needs that widening: negating the smallest 64-bit number gives 2^63, one more
  // than the type can hold.
  for (const Row& row : {
           Row{6, 4, "3/2"},
           Row{-6, 4, "-3/2"},
           Row{6, -4, "-3/2"},  // a negative denominator, which this Boost refuses
           Row{-6, -4, "3/2"},
           Row{0, -7, "0"},
           Row{12, 3, "4"},
           Row{std::numeric_limits<std::int64_t>::min(), -1, "9223372036854775808"},
       }) {
    const Rational value = fraction(row.numerator, row.denominator);
    EXPECT_EQ(fraction_text(value), row.text) << row.numerator << "/" << row.denominator;
    EXPECT_GT(value.denominator(), 0);
  }
}

TEST(Rational, ArithmeticIsExact) {
  const Rational third = fraction(1, 3);
  const Rational tenth = fraction(1, 10);
  EXPECT_EQ(fraction_text(tenth + tenth + tenth), "3/10");
  EXPECT_EQ(tenth + tenth + tenth, fraction(3, 10));
  EXPECT_EQ(fraction_text(third - fraction(1, 2)), "-1/6");
  EXPECT_EQ(fraction_text(fraction(-2, 7) * fraction(7, -4)), "1/2");
  EXPECT_EQ(fraction_text(fraction(3, 4) / fraction(-9, 8)), "-2/3");
  EXPECT_EQ(fraction_text(-third), "-1/3");
  EXPECT_EQ(fraction_text(third - third), "0");
  // The remainder of x^3 - 1 divided by (x - 1/3), worked as the tableau does.
  Rational value = 1;
  // Starting from the leading 1, value goes 1/3, 1/9, then 1/27 - 1 = -26/27.
  for (const int coefficient : {0, 0, -1}) value = value * third + coefficient;
  EXPECT_EQ(fraction_text(value), "-26/27");
  // Beyond every built-in type.
  const Rational big(std::numeric_limits<std::uint64_t>::max());
  // With big = 2^64 - 1, this is 2^128 - 2^65 + 2.
  EXPECT_EQ(fraction_text(big * big + 1), "340282366920938463426481119284349108226");
}

// Here the argument is the object being changed, so an operator that overwrote its left side
// before it finished reading the right would give a wrong result. x runs 2/3, 4/3, 16/9, 1, 0.
TEST(Rational, CompoundAssignmentMayUseItself) {
  Rational x = fraction(2, 3);
  x += x;
  EXPECT_EQ(x, fraction(4, 3));
  x *= x;
  EXPECT_EQ(x, fraction(16, 9));
  x /= x;
  EXPECT_EQ(x, 1);
  x -= x;
  EXPECT_EQ(x, 0);
}

TEST(Rational, DividingByZeroIsTheFloorsFatalError) {
  // Each operation must throw; one that returns reaches ADD_FAILURE. The place is compared too,
  // since both kinds of failure carry the same code.
  const auto expect_fatal = [](auto operation, FailingPlace place) {
    try {
      operation();
      ADD_FAILURE() << "no failure";
    } catch (const FatalError& error) {
      EXPECT_EQ(error.code, kDivisionByZeroCode);
      EXPECT_EQ(error.place, place);
    }
  };
  expect_fatal([] { return Rational(1) / Rational(); }, FailingPlace::kQuotient);
  // This zero comes out of a subtraction, and 0/0 fails just as 1/0 does.
  expect_fatal([] { return Rational() / (fraction(1, 3) - fraction(1, 3)); }, FailingPlace::kQuotient);
  expect_fatal([] { return Rational(BigInteger(1), BigInteger(0)); }, FailingPlace::kFraction);
}

TEST(Rational, OrderSignAndWholeness) {
  // Keep these strictly ascending and without duplicates: the loops take the order of the indices
  // as the expected order of the values.
  const Rational values[] = {fraction(-7, 2), -3, fraction(-1, 1000000), 0, fraction(1, 3), fraction(1, 2), 1, 4};
  for (std::size_t i = 0; i < std::size(values); ++i) {
    for (std::size_t j = 0; j < std::size(values); ++j) {
      EXPECT_EQ(values[i] <=> values[j], i <=> j) << i << " " << j;
      EXPECT_EQ(values[i] == values[j], i == j) << i << " " << j;
    }
  }
  EXPECT_EQ(fraction(-7, 2).sign(), -1);
  EXPECT_EQ(Rational().sign(), 0);
  EXPECT_EQ(-Rational(), Rational());
  EXPECT_EQ(fraction(1, 3).sign(), 1);
  EXPECT_TRUE(fraction(8, 4).is_integer());
  EXPECT_TRUE(Rational().is_integer());
  EXPECT_FALSE(fraction(-7, 2).is_integer());
  // -6/4 is stored as -3/2, so the terms read back are the reduced ones, not those given.
  EXPECT_EQ(fraction(-6, 4).numerator(), -3);
  EXPECT_EQ(fraction(-6, 4).denominator(), 2);
}

}  // namespace
}  // namespace synthdiv::exact
