#include "numtext/format_mask.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "numtext/fatal_error.h"
#include "tests/doubles/real_bits_for_tests.h"

namespace synthdiv::numtext {
namespace {

struct Case {
  const char* mask;
  Real value;
  const char* text;
};

void expect_texts(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(format_with_mask(c.mask, c.value), c.text)
        << "mask \"" << c.mask << "\", value " << static_cast<double>(c.value);
  }
}

TEST(FormatWithMask, WorkedExamples) {
  expect_texts({
      {"#######", 3, "      3"},
      {"#######", 0, "      0"},
      {"#######", 1234567.8L, "1234568"},
      {"#####.#", -2.5L, "   -2.5"},
      {"#####.#", 0.5L, "    0.5"},
      {"#####.#", -0.5L, "   -0.5"},
      {".######", 1.0L / 3, ".333333"},
      {".######", 2.0L / 3, ".666667"},
      {"#.#####", -1.0L / 3, "-.33333"},
      {"#.#####", 1.0L / 30, "0.03333"},
      {"####.##", 1234.5678L, "1234.57"},
      {"######.", 123456.5L, "123457."},
      {"#######", 12345678, "%12345678"},
      {"#######", -1234567, "%-1234567"},
      {"#####.#", 99999.96L, "%100000.0"},
      {".######", 0.99999999L, "%1.000000"},
      {"#.#####", -0.99999999L, "%-1.00000"},
      {"#######", 0.9999999999999999L, "      1"},
      {"#.#####", 1.234565L, "1.23457"},
      {"#.#####", -4e-7L, "-.00000"},
      {"#####.#", -0.04L, "   -0.0"},
      {"###E+##", 1e15L, "%1000000000000000E"},
      {"###E+##", 1e20L, "%100E+18E"},
      {"#.#E+##", 1.5e17L, "%150000000000000000.0E"},
      {"#.#E+##", 1.5e20L, "%1.5E+20E"},
      {"##.#E+#", -1.5e20L, "%-1.5E+20E"},
      {"#.#####", 0x1p127L, "%1.70141E+38"},
      {"#.###E+", 1.234e20L, "%1.234E+20E+"},
      {"###E###", 1e-20L, "  0E"},
      {"###E###", -1e-16L, " -0E"},
      {"########", 2, "       2"},
      {".#######", 1.0L / 3, ".3333333"},
      {"######.#", 0.5L, "     0.5"},
      {"##.#E+##", 1.5e20L, "%15.0E+19E"},
  });
}

// A zero's 18-digit form is 0.000… × 10^1: one integer digit, which a field
// without integer positions has to widen for.
TEST(FormatWithMask, ZerosAndDenormalsAreNeverNegative) {
  expect_texts({
      {"#####.#", -0.0L, "    0.0"},
      {".######", -0.0L, "%0.000000"},
      {"#.#####", -std::numeric_limits<Real>::denorm_min(), "0.00000"},
      {"#.#E+##", 0, "0.0E"},
  });
}

TEST(FormatWithMask, RoundingCarriesIntoANewLeadingDigit) {
  expect_texts({
      {"###.##", 999.995L, "%1000.00"},
      {"####.##", -999.995L, "%-1000.00"},
      {"#######", 0.5L, "      1"},
      {"#######", 0.49999L, "      0"},
      {"#######", -0.5L, "     -1"},
      {"###", 99.5L, "100"},
      {"#.#E+##", 9.96e20L, "%1.0E+21E"},  // the carry raises the exponent instead
      {"#.##", 1e-30L, "0.00"},
  });
}

// Only 18 digits are known: a field with more decimals than that leaves
// takes the exponent layout even for a small magnitude.
TEST(FormatWithMask, FieldsLongerThanTheEighteenDigitsTakeTheExponentLayout) {
  expect_texts({
      {"#.#####################", 1.0L / 3, "%3.333333333333333330000E-01"},
      {"###############.###", 1e17L, "%100000000000000.000E+03"},
      {"###############.#", 1e17L, "%100000000000000000.0"},
  });
}

// A magnitude far below the field's last decimal keeps its place: it is not
// moved up to the 19th decimal.
TEST(FormatWithMask, TinyValuesInLongFieldsKeepTheirPlace) {
  expect_texts({
      {".#####################", 1e-20L, ".000000000000000000010"},
      {".#####################", 1e-25L, ".000000000000000000000"},
      {".#####################", 6e-22L, ".000000000000000000001"},
  });
}

// The literal text after the digit field stops where another field would
// begin; "_" quotes the character after it.
TEST(FormatWithMask, LiteralTextEndsAtTheNextField) {
  expect_texts({
      {"## cm", 5, " 5 cm"},
      {"##x#", 5, " 5x"},
      {"##E", 5, " 5E"},
      {"##E+", 5, " 5E+"},
      {"##E+#", 5, " 5E"},
      {"##E+.", 5, " 5E"},
      {"## ab.#", 5, " 5 ab"},
      {"##.#.#", 5, " 5.0"},
      {"##_#x", 5, " 5#x"},
      {"##__", 5, " 5_"},
      {"##a_", 5, " 5a_"},
      {"##-!", 5, " 5-"},
      {"##*x**", 5, " 5*x"},
      {"##$$", 5, " 5"},
      {"##$", 5, " 5$"},
      {"##,,", 5, " 5"},
      {"##\\ ", 5, " 5"},
      {"##\\x&", 5, " 5\\x"},
  });
}

// A field far wider than the value's digits in the exponent layout gives a
// long negative exponent; its text has room whatever the mask's length.
TEST(FormatWithMask, VeryLongFieldsStayWhole) {
  const std::string mask(2'000'000, '#');
  const std::string printed = format_with_mask(mask, 1e30L);
  EXPECT_EQ(printed.size(), 1 + mask.size() + 9);  // "%", the digits, "E-1999969"
  EXPECT_EQ(printed.substr(0, 4), "%100");
  EXPECT_EQ(printed.substr(printed.size() - 9), "E-1999969");
}

TEST(FormatWithMask, FieldsWithoutRoomForTheSignWiden) {
  expect_texts({
      {".######", -1.0L / 3, "%-.333333"},
      {"#", -5, "%-5"},
      {"#", -0.3L, "-"},
      {"#", -1e30L, "%-1E+30"},
  });
}

TEST(FormatWithMask, MaskWithoutDigitFieldIsFatal) {
  for (const char* mask : {"", ".", "E+##", " ##", ".E"}) {
    try {
      (void)format_with_mask(mask, 1);
      ADD_FAILURE() << "no fatal error for \"" << mask << '"';
    } catch (const FatalError& error) {
      EXPECT_EQ(error.code, 5);
      EXPECT_EQ(error.place, FailingPlace::kFormatWithMask);
    }
  }
}

TEST(FormatWithMask, ValueThatIsNotAFiniteRealIsFatal) {
  for (const Real& value : {std::numeric_limits<Real>::infinity(), std::numeric_limits<Real>::quiet_NaN(),
                            real_from_bits(12345, 0x3fff)}) {
    try {
      (void)format_with_mask("###", value);
      ADD_FAILURE() << "no fatal error";
    } catch (const FatalError& error) {
      EXPECT_EQ(error.code, 6);
    }
  }
}

}  // namespace
}  // namespace synthdiv::numtext
