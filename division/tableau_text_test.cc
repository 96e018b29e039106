#include "division/tableau_text.h"

#include <gtest/gtest.h>

#include "console/screen_text.h"
#include "division/tableau.h"

namespace synthdiv::division {
namespace {

std::string cells(std::uint8_t byte) { return std::string(1, static_cast<char>(byte)); }

Division divided(std::vector<numtext::Real> values, numtext::Real root) {
  CoefficientList list{};
  std::copy(values.begin(), values.end(), list.begin());
  numtext::ArithmeticFaults faults;
  return divide(list, static_cast<int>(values.size()), root, faults);
}

// Where every number fits its field, the text is the screen.
TEST(TableauText, WholeNumbersThatFitAreTheScreen) {
  for (const Division& division : {divided({1, -6, 11, -6}, 2), divided({2, -3, 0, 5}, -2), divided({5}, 3),
                                   divided({0, 3, 2}, 1), divided({1, 2, 3, 4, 5, 6, 7, 8}, -1)}) {
    EXPECT_EQ(tableau_text(division_texts(division)), console::screen_text(division_screen(division), cells));
  }
}

// A column takes the width of its widest text; the rule runs under all.
TEST(TableauText, WideNumbersWidenTheirColumnAndNothingIsCut) {
  const std::string text = tableau_text(division_texts(divided({1, 0, 0}, 123456789)));
  EXPECT_EQ(text,
            "Synthetic Division\n"
            "123456789\xB3      1         0                    0\n"
            "         \xB3      0 123456789 1.52415787501905E+16\n"
            "         \xC0" + std::string(8 + 10 + 21, '\xC4') + "\n"
            "                1 123456789 1.52415787501905E+16\n"
            "\n"
            "x^2 =\n"
            "(x - 123456789)(x + 123456789 + 1.52415787501905E+16/(x - 123456789))\n");
}

}  // namespace
}  // namespace synthdiv::division
