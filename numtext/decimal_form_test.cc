#include "numtext/decimal_form.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/doubles/real_bits_for_tests.h"

namespace synthdiv::numtext {
namespace {

TEST(DecimalForm, Examples) {
  struct Case {
    Real value;
    std::uint64_t digits;
    int exponent;
    bool negative;
  };
  for (const Case& c : {Case{3, 300000000000000000u, 1, false}, Case{-0.025L, 250000000000000000u, -1, true},
                        Case{1.0L / 3, 333333333333333333u, 0, false},
                        Case{0x1p127L, 170141183460469232u, 39, false},  // ...231|73 to nearest
                        Case{-0.0L, 0, 1, false}}) {
    const DecimalForm form = decimal_form_18(c.value);
    EXPECT_EQ(form.digits, c.digits);
    EXPECT_EQ(form.exponent, c.exponent);
    EXPECT_EQ(form.negative, c.negative);
  }
}

// The decimal exponent is estimated from the binary one and corrected in
// both directions; at the two ends of every binade the digits must still
// come out as exactly 18.
TEST(DecimalForm, EveryBinadeGivesEighteenDigits) {
  for (std::uint16_t biased = 1; biased < 0x7fff; ++biased) {
    for (const std::uint64_t significand : {std::uint64_t{1} << 63, ~std::uint64_t{0}}) {
      const DecimalForm form = decimal_form_18(real_from_bits(significand, biased));
      ASSERT_GE(form.digits, kSmallest18Digits) << "exponent field " << biased;
      ASSERT_LT(form.digits, kSmallest19Digits) << "exponent field " << biased;
    }
  }
}

}  // namespace
}  // namespace synthdiv::numtext
