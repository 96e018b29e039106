/*
 * Checks the fraction and decimal texts of the same values side by side, then values thousands of
 * digits long, then the failure for a decimal that never ends. Expected texts for the huge values
 * are built from their known digit patterns instead of being written out.
 */
#include "exact/rational_text.h"

#include <gtest/gtest.h>

#include <string>

#include "exact/fatal_error.h"

namespace synthdiv::exact {
namespace {

Rational fraction(std::int64_t numerator, std::int64_t denominator) {
  return Rational(BigInteger(numerator), BigInteger(denominator));
}

BigInteger power(int base, unsigned exponent) { return boost::multiprecision::pow(BigInteger(base), exponent); }

TEST(RationalText, FractionAndDecimalTexts) {
  struct Row {
    Rational value;
    const char* fraction;
    const char* decimal;  // nullptr where the decimal never ends
  };
  // In the 12.34 row, 1234/100 reduces to 617/50; 50 = 2 * 5^2 calls for two places, and 617 * 2
  // gives the digits 1234.
  for (const Row& row : {
           Row{fraction(1, 8), "1/8", "0.125"},
           Row{fraction(-5, 2), "-5/2", "-2.5"},
           Row{fraction(1, 2), "1/2", "0.5"},
           Row{fraction(-1, 2), "-1/2", "-0.5"},
           Row{fraction(-4, 1), "-4", "-4"},
           Row{40, "40", "40"},
           Row{0, "0", "0"},
           Row{-Rational(0), "0", "0"},
           Row{fraction(1, 1000), "1/1000", "0.001"},
           Row{fraction(1234, 100), "617/50", "12.34"},
           Row{fraction(3, 80), "3/80", "0.0375"},      // 2^4 5: more twos than fives
           Row{fraction(7, 3125), "7/3125", "0.00224"},  // 5^5 alone
           Row{fraction(-26, 27), "-26/27", nullptr},
           Row{fraction(1, 3), "1/3", nullptr},
           Row{fraction(1, 6), "1/6", nullptr},   // a 2 beside the 3
           Row{fraction(1, 15), "1/15", nullptr},  // a 5 beside the 3
       }) {
    EXPECT_EQ(fraction_text(row.value), row.fraction);
    EXPECT_EQ(terminates(row.value), row.decimal != nullptr) << row.fraction;
    // Rows without a decimal must skip this call, since decimal_text throws for them.
    if (row.decimal) {
      EXPECT_EQ(decimal_text(row.value), row.decimal);
    }
  }
}

TEST(RationalText, HugeValuesInFull) {
  const BigInteger ten_to_4932 = power(10, 4932);
  const std::string big = decimal_text(Rational(ten_to_4932));
  EXPECT_EQ(big, "1" + std::string(4932, '0'));
  // 10^4932 leaves 1 when divided by 3, so nothing cancels and the numerator stays whole.
  EXPECT_EQ(fraction_text(Rational(ten_to_4932, BigInteger(3))), big + "/3");

  const Rational tiny(BigInteger(-1), ten_to_4932);
  ASSERT_TRUE(terminates(tiny));
  EXPECT_EQ(decimal_text(tiny), "-0." + std::string(4931, '0') + "1");
  // Twos and fives far apart: 1/2^5000 has 5000 places, 5^5000 digits.
  const Rational half_power(BigInteger(1), power(2, 5000));
  const std::string places = decimal_text(half_power);
  // "0." and 5000 places.
  EXPECT_EQ(places.size(), 5002u);
  // From 5^4 on, the last four digits of powers of 5 repeat every four steps: 0625, 3125, 5625,
  // 8125. 5000 is a multiple of 4, hence 0625.
  EXPECT_EQ(places.substr(places.size() - 4), "0625");
  // The single 3 must survive the removal of 4000 twos and 4000 fives, the latter as 148 steps of
  // 27 and 4 single ones.
  EXPECT_FALSE(terminates(Rational(BigInteger(1), power(10, 4000) * 3)));
}

TEST(RationalText, TheDecimalOfANeverEndingValueIsTheFloorsFatalError) {
  try {
    decimal_text(fraction(1, 3));
    ADD_FAILURE() << "no failure";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.code, kArgumentOutOfRangeCode);
    EXPECT_EQ(error.place, FailingPlace::kDecimalText);
  }
}

}  // namespace
}  // namespace synthdiv::exact
