/*
 * Checks the canonical text end to end: tables pair a value with the exact string expected, so the
 * 18-digit form, the cut to 15 digits and the choice of layout are tested together. A shared
 * helper runs the tables. Values that are not finite yield no string, so the last test catches the
 * thrown FatalError instead.
 */
#include "numtext/canonical_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "numtext/fatal_error.h"
#include "tests/doubles/real_bits_for_tests.h"

namespace synthdiv::numtext {
namespace {

struct Case {
  Real value;
  const char* text;
};

void expect_texts(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    // The value is shown as a double only as a hint: -2.5e-4900 prints as -0.
    EXPECT_EQ(canonical_number_text(c.value), c.text) << "value " << static_cast<double>(c.value);
  }
}

TEST(CanonicalNumberText, WorkedExamples) {
  // Layout is chosen after rounding: 999999999999999.5 becomes 10^15, one digit too long for the
  // integer form.
  expect_texts({
      {3, "3"},
      {-2.5L, "-2.5"},
      {0.5L, ".5"},
      {-0.25L, "-.25"},
      {1.0L / 3, ".333333333333333"},
      {2.0L / 3, ".666666666666667"},
      {-1.0L / 3, "-.333333333333333"},
      {1.0L / 7, ".142857142857143"},
      {1.0L / 30, "3.33333333333333E-2"},
      {1234567.8L, "1234567.8"},
      {12345678, "12345678"},
      {1e14L, "100000000000000"},
      {1e15L, "1E+15"},
      {1234567890123456.0L, "1.23456789012346E+15"},
      {999999999999999.5L, "1E+15"},
      {1e20L, "1E+20"},
      {0.001L, ".001"},
      {1e-15L, ".000000000000001"},
      {1.5e-15L, "1.5E-15"},
      {1e-16L, "1E-16"},
      {1e-20L, "1E-20"},
      {0.0L, "0"},
      {-0.0L, "0"},
      {0x1p127L, "1.70141183460469E+38"},
  });
}

TEST(CanonicalNumberText, RoundingCarriesThroughTheFirstDigit) {
  // Each value has sixteen nines, so the 16th digit carries through all fifteen kept ones and
  // raises the exponent.
  expect_texts({{0.9999999999999999L, "1"}, {-9.999999999999999e99L, "-1E+100"}, {99999.99999999999L, "100000"}});
}

// The 15-digit rounding looks at the 18-digit form, not at the real:
// ...4996 after the 15th digit is already ...500 there and rounds up.
TEST(CanonicalNumberText, RoundsTwiceFirstTo18DigitsThenTo15) {
  // 4994 becomes 499 and rounds down; a single rounding would give ...345 for both.
  expect_texts({{0.1234567890123454996L, ".123456789012346"}, {0.1234567890123454994L, ".123456789012345"}});
}

TEST(CanonicalNumberText, ExponentsTakeOnlyTheDigitsTheyNeed) {
  // The last row fills all 23 characters of kLongestCanonicalText.
  expect_texts({
      {0.01234L, ".01234"},
      {1e100L, "1E+100"},
      {-2.5e-4900L, "-2.5E-4900"},
      {std::numeric_limits<Real>::max(), "1.18973149535723E+4932"},
      {std::numeric_limits<Real>::min(), "3.36210314311209E-4932"},
      {-std::numeric_limits<Real>::min(), "-3.36210314311209E-4932"},
  });
}

TEST(CanonicalNumberText, DenormalsAreZero) {
  // The exponent field decides, not the magnitude: the pseudo-denormal equals min() yet gives "0".
  expect_texts({
      {std::numeric_limits<Real>::denorm_min(), "0"},
      {-std::numeric_limits<Real>::min() / 2, "0"},
      // A pseudo-denormal: exponent field 0 with the leading bit set.
      {real_from_bits(std::uint64_t{1} << 63, 0), "0"},
  });
}

TEST(CanonicalNumberText, ValuesThatAreNotFiniteRealsAreFatal) {
  const Real unnormal = real_from_bits(1, 0x4000);  // exponent set, leading bit clear
  for (const Real& value : {std::numeric_limits<Real>::infinity(), -std::numeric_limits<Real>::infinity(),
                            std::numeric_limits<Real>::quiet_NaN(), unnormal}) {
    try {
      (void)canonical_number_text(value);
      ADD_FAILURE() << "no fatal error";
    } catch (const FatalError& error) {
      EXPECT_EQ(error.code, 6);
      // format_with_mask also raises code 6, so the place tells them apart.
      EXPECT_EQ(error.place, FailingPlace::kCanonicalNumberText);
    }
  }
}

}  // namespace
}  // namespace synthdiv::numtext
