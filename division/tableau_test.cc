#include "division/tableau.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/doubles/scripted_backend.h"
#include "division/entry_fields.h"
#include "numtext/arithmetic_faults.h"

namespace synthdiv::division {
namespace {

using console::trimmed_row;
const std::string kBar = "\xB3";
const std::string kCorner = "\xC0";

struct Tableau : ::testing::Test {
  console::ScriptedBackend backend;
  console::Console console{backend};
  numtext::ArithmeticFaults faults;

  void divide(const std::vector<numtext::Real>& values, numtext::Real root) {
    CoefficientList list{};
    for (std::size_t i = 0; i < values.size(); ++i) list[i] = values[i];
    console.clear_screen();
    show_division(console, division::divide(list, static_cast<int>(values.size()), root, faults));
  }
  std::string row(int r) const { return trimmed_row(console.screen(), r); }
};

TEST_F(Tableau, ProductsAndRunningValuesColumnByColumn) {
  divide({2, -3, 0, 5}, 2);
  EXPECT_EQ(row(2), "       2" + kBar + "      2      -3       0       5");
  EXPECT_EQ(row(3), "               0       4       2       4");
  EXPECT_EQ(row(5), "               2       1       2       9");
  EXPECT_EQ(faults.pending_code(), 0);
}

TEST_F(Tableau, RootZeroAndOneAndANegativeRoot) {
  divide({3, -1, 4}, 0);
  EXPECT_EQ(row(3), "               0       0       0");
  EXPECT_EQ(row(5), "               3      -1       4");
  divide({3, -1, 4}, 1);
  EXPECT_EQ(row(5), "               3       2       6");
  // The first product of a negative root is a negative zero: shown as 0.
  divide({1, 2}, -0.5L);
  EXPECT_EQ(row(2), "    -0.5" + kBar + "      1       2");
  EXPECT_EQ(row(3), "               0    -0.5");
  EXPECT_EQ(row(5), "               1     1.5");
}

TEST_F(Tableau, OverflowingProductKeepsThePreviousProduct) {
  divide({1e4000L, 1e4000L, 1}, 1e4000L);
  // r x S overflows in columns 1 and 2: the product stays 0 and is added.
  EXPECT_EQ(row(3), "               0       0       0");
  // 1E+4000 is wider than its field; the next field covers the surplus.
  EXPECT_EQ(row(5), "         %1E+4000%1E+4000      1");
  EXPECT_EQ(faults.pending_code(), 6);
}

TEST_F(Tableau, WideLastFieldStaysAtItsColumn) {
  divide({1, 1, 1, 1, 1, 1, 1, 1}, 100);
  // 101010101010101 does not fit its field; it stays at column 66 and only
  // what passes column 80 goes on at the next row.
  EXPECT_EQ(row(5).substr(65), "%10101010101010");
  EXPECT_EQ(row(6), "1");
  EXPECT_EQ(row(3).substr(65), "%10101010101010");
  EXPECT_EQ(row(4), "0");
}

TEST_F(Tableau, WideEighthCoefficientKeepsTheFrameInPlace) {
  // "%-12500000000000000.00E+" runs from column 66 on to row 3, columns 1
  // to 9; the bar, the corner and the rule stay on their rows.
  CoefficientList list{1, 2, 3, 4, 5, 6, 7, -1.25e16L};
  console.clear_screen();
  draw_tableau_frame(console, list, 8, 8);
  EXPECT_EQ(row(2).substr(65), "%-1250000000000");
  EXPECT_EQ(row(3), "0000.00E" + kBar);
  EXPECT_EQ(row(4), "        " + kCorner + std::string(64, '\xC4'));
  EXPECT_EQ(row(5), "");
}

TEST_F(Tableau, FrameDuringEntry) {
  CoefficientList list{};
  console.clear_screen();
  draw_tableau_frame(console, list, 0, 1);
  EXPECT_EQ(row(2), "        " + kBar);
  EXPECT_EQ(row(3), "        " + kBar);
  EXPECT_EQ(row(4), "        " + kCorner + std::string(8, '\xC4'));
  EXPECT_EQ(console.screen().row, 4);
  EXPECT_EQ(console.screen().column, 18);

  list[0] = 1.0L / 3;
  draw_tableau_frame(console, list, 1, 2);
  EXPECT_EQ(row(2), "        " + kBar + ".333333");
}

TEST_F(Tableau, DivisionScreenDrawsEachFieldOverTheFrame) {
  CoefficientList list{1, 2, 3, 4, 5, 6, 7, -1.25e16L};
  draw_division_screen(console, division::divide(list, 8, 2, faults));
  EXPECT_EQ(row(1), "Synthetic Division");
  EXPECT_EQ(row(2).substr(0, 24), "       2" + kBar + "      1       2");
  // The wide last coefficient runs on to row 3 over the bar; the products
  // start at their own column after it.
  EXPECT_EQ(row(3).substr(0, 16), "0000.00E+      0");
  EXPECT_EQ(row(4), "        " + kCorner + std::string(64, '\xC4'));

  // A root whose field comes out narrower than its width leaves the frame's
  // bar standing at column 9.
  draw_division_screen(console, division::divide(CoefficientList{1}, 1, 1e-4000L, faults));
  EXPECT_LT(row(2).find(kBar), 8u);
  EXPECT_EQ(row(2).substr(8), kBar + "      1");
  EXPECT_EQ(row(4), "        " + kCorner + std::string(8, '\xC4'));
}

// Dividend and factored-form rows for whole divisions.
struct EquationCase {
  std::vector<numtext::Real> coefficients;
  numtext::Real root;
  std::vector<std::string> rows;  // from row 7 on
};

// Names each case by its dividend row in test listings.
void PrintTo(const EquationCase& c, std::ostream* os) { *os << c.rows.front(); }

class EquationRowsTable : public Tableau, public ::testing::WithParamInterface<EquationCase> {};

TEST_P(EquationRowsTable, RowsReadAsExpected) {
  const EquationCase& c = GetParam();
  divide(c.coefficients, c.root);
  std::vector<std::string> rows;
  for (int r = 7; r < 7 + static_cast<int>(c.rows.size()); ++r) rows.push_back(row(r));
  EXPECT_EQ(rows, c.rows);
  EXPECT_EQ(row(7 + static_cast<int>(c.rows.size())), "");
}

INSTANTIATE_TEST_SUITE_P(
    Divisions, EquationRowsTable,
    ::testing::Values(
        EquationCase{{1, -6, 11, -6}, 2, {"x^3 - 6x^2 + 11x - 6 =", "(x - 2)(x^2 - 4x + 3)"}},
        EquationCase{{2, -3, 0, 5}, 2, {"2x^3 - 3x^2 + 5 =", "(x - 2)(2x^2 + x + 2 + 9/(x - 2))"}},
        EquationCase{{1, 2, 1}, -1, {"x^2 + 2x + 1 =", "(x + 1)(x + 1)"}},
        EquationCase{{1, -1}, 1, {"x - 1 =", "(x - 1)(1)"}},
        EquationCase{{1, 0, -1}, 1, {"x^2 - 1 =", "(x - 1)(x + 1)"}},
        EquationCase{{-1, 0, 0, 4}, 2, {"-x^3 + 4 =", "(x - 2)(-x^2 - 2x - 4 - 4/(x - 2))"}},
        EquationCase{{5}, 2, {"5 =", "(x - 2)(5/(x - 2))"}},
        EquationCase{{1}, 3, {"1 =", "(x - 3)(1/(x - 3))"}},
        EquationCase{{-1}, 3, {"-1 =", "(x - 3)(-1/(x - 3))"}},
        EquationCase{{0, 3, 2}, 1, {"+ 3x + 2 =", "(x - 1)(+ 3 + 5/(x - 1))"}},
        EquationCase{{1, 1}, 0, {"x + 1 =", "(x - 0)(1 + 1/(x - 0))"}},
        EquationCase{{0, 0, 0}, 2, {"0 =", "(x - 2)(0)"}},
        EquationCase{{1, 2, 3, 4, 5, 6, 7, 8},
                     0.5L,
                     {"x^7 + 2x^6 + 3x^5 + 4x^4 + 5x^3 + 6x^2 + 7x + 8 =",
                      "(x - .5)(x^6 + 2.5x^5 + 4.25x^4 + 6.125x^3 + 8.0625x^2 + 10.03125x + 12.015625",
                      "+ 14.0078125/(x - .5))"}},
        EquationCase{{1, 1, 1, 1, 1, 1, 1, 1},
                     100,
                     {"x^7 + x^6 + x^5 + x^4 + x^3 + x^2 + x + 1 =",
                      "(x - 100)(x^6 + 101x^5 + 10101x^4 + 1010101x^3 + 101010101x^2 + 10101010101x",
                      "+ 1010101010101 + 101010101010101/(x - 100))"}}));

TEST_F(Tableau, LongDividendFlowsOntoMoreRows) {
  const numtext::Real third = 1.0L / 3;
  divide({third, third, third, third, third, third, third, third}, 1.0L / 7);
  const std::string t = ".333333333333333";
  EXPECT_EQ(row(7), t + "x^7 + " + t + "x^6 + " + t + "x^5");
  EXPECT_EQ(row(8), "+ " + t + "x^4 + " + t + "x^3 + " + t + "x^2");
  EXPECT_EQ(row(9), "+ " + t + "x + " + t + " =");
  // The factored form begins on the row after the "=".
  EXPECT_EQ(row(10).substr(0, 44), "(x - .142857142857143)(" + t + "x^6 +");
  EXPECT_EQ(row(11).empty(), false);
}

}  // namespace
}  // namespace synthdiv::division
