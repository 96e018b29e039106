#include "numtext/number_field.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "numtext/fatal_error.h"

namespace synthdiv::numtext {
namespace {

struct Case {
  Real value;
  int width;
  const char* text;
};

void expect_fields(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(number_field_text(c.value, c.width), c.text)
        << "value " << static_cast<double>(c.value) << ", width " << c.width;
  }
}

TEST(NumberField, WorkedExamples) {
  expect_fields({
      {5, 7, "      5"},
      {-3, 7, "     -3"},
      {0, 7, "      0"},
      {12.5L, 7, "   12.5"},
      {-12.5L, 7, "  -12.5"},
      {0.5L, 7, "    0.5"},
      {1.0L / 3, 7, ".333333"},
      {2.0L / 3, 7, ".666667"},
      {-1.0L / 3, 7, "-.33333"},
      {1234.5678L, 7, "1234.57"},
      {12345678, 7, "%12345678"},
      {5, 8, "       5"},
      {1.0L / 3, 8, ".3333333"},
  });
}

TEST(NumberField, EdgesOfTheWidth) {
  expect_fields({
      {-123456, 7, "-123456"},
      {1234567, 7, "1234567"},
      {-1234567, 7, "%-1234567"},
      {-0.0L, 7, "      0"},
      {std::numeric_limits<Real>::denorm_min(), 7, "      0"},
      {-0.25L, 7, "  -0.25"},
      {-0.25L, 4, "-.25"},
      {999999.95L, 7, "%1000000."},  // the mask "######." rounds up past the field
  });
}

// The mask keeps the letter and "+" of an exponent part, so the printer
// writes such a value wider than the field.
TEST(NumberField, ExponentFormValuesPrintWiderThanTheField) {
  expect_fields({
      {1e15L, 7, "%1000000000000000E"},
      {1e20L, 7, "%100E+18E"},
      {-1.5e20L, 7, "%-1.5E+20E"},
      {1e-16L, 7, "  0E"},
      {1.5e-15L, 7, "0.0E"},
  });
}

// A width that leaves the mask without a digit position is the fatal error
// report: a negative one already when the text is cut.
TEST(NumberField, WidthsWithoutADigitPositionAreFatal) {
  struct Case {
    Real value;
    int width;
    FailingPlace place;
  };
  for (const Case& c : {Case{1, -1, FailingPlace::kFirstCharacters}, Case{1, 0, FailingPlace::kFormatWithMask},
                        Case{0.5L, 1, FailingPlace::kFormatWithMask}}) {
    try {
      (void)number_field_text(c.value, c.width);
      ADD_FAILURE() << "no fatal error for width " << c.width;
    } catch (const FatalError& error) {
      EXPECT_EQ(error.code, 5);
      EXPECT_EQ(error.place, c.place);
    }
  }
  EXPECT_EQ(number_field_text(-0.5L, 1), "%-1");  // "-" cut from "-.5": one position, for the sign
}

}  // namespace
}  // namespace synthdiv::numtext
