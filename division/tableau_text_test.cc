#include "division/tableau_text.h"

#include <gtest/gtest.h>

#include "console/screen_text.h"
#include "division/exact_division.h"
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

std::string exact_tableau(std::vector<exact::Rational> coefficients, exact::Rational root) {
  return tableau_text(division_texts(divide_exactly(coefficients, root, exact::Notation::kFraction)));
}

// The columns read back are the ones each text was laid out in: the
// screen's fields, or as wide as a column's widest number.
TEST(TableauText, ColumnsAreReadBackFromTheirText) {
  struct Row {
    std::string tableau;
    std::size_t root;
    std::vector<std::size_t> widths;
  };
  for (const Row& row : {
           Row{console::screen_text(division_screen(divided({1, -6, 11, -6}, 2)), cells), 8, {7, 7, 7, 7}},
           Row{console::screen_text(division_screen(divided({-1.5, 1e20, 0}, -1.0 / 3)), cells), 8, {7, 7, 7}},
           Row{console::screen_text(division_screen(divided({5}, 0)), cells), 8, {7}},
           Row{tableau_text(division_texts(divided({1, 0, 0}, 123456789))), 9, {7, 9, 20}},
           Row{exact_tableau({1, 0, 0, -1}, exact::Rational(1, 7)), 8, {7, 7, 7, 8}},
       }) {
    const TableauColumns columns = tableau_columns(row.tableau, row.widths.size());
    EXPECT_EQ(columns.root, row.root) << row.tableau;
    EXPECT_EQ(columns.widths, row.widths) << row.tableau;
  }
}

// The form to fill has the key's columns, or wider where a given number
// is, and the key's bar and rule; a divisor ax - b has the row of the
// quotient divided by a.
TEST(TableauText, TheFormToFillHasTheKeysColumns) {
  const TableauGivens givens{"1/7", {"1", "0.0000001", "0", "-1"}, ""};
  const std::string key = exact_tableau({1, 0, 0, -1}, exact::Rational(1, 7));
  const TableauColumns columns = columns_to_fill(givens, tableau_columns(key, 4));
  EXPECT_EQ(columns.widths, (std::vector<std::size_t>{7, 9, 7, 8}));
  EXPECT_EQ(tableau_to_fill(givens, columns),
            "     1/7\xB3      1 0.0000001       0       -1\n"
            "        \xB3\n"
            "        \xB3_______ _________ _______ ________\n"
            "        \xC0" + std::string(8 + 10 + 8 + 9, '\xC4') + "\n"
            "\n"
            "         _______ _________ _______ ________\n");
  // As wide as its widest: the scale's label widens the root's field.
  const TableauGivens scaled{"1/3", {"1", "-1"}, "-1000000"};
  EXPECT_EQ(tableau_to_fill(scaled, columns_to_fill(scaled, {8, {7, 7}})),
            "       1/3\xB3      1      -1\n"
            "          \xB3\n"
            "          \xB3_______ _______\n"
            "          \xC0" + std::string(16, '\xC4') + "\n"
            "\n"
            "           _______ _______\n"
            "\n"
            "/ -1000000 _______\n");
}

}  // namespace
}  // namespace synthdiv::division
