/*
 * Checks the sentences against literal text, against the computed columns and against the equation
 * drawn on a scripted screen. The helper type runs one division, keeps its columns and splits the
 * sentences into lines, so a test can pick a sentence by its index. The screen equation is drawn
 * separately from the same inputs, which lets the two renderings be compared.
 */
#include "division/worked_steps.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/doubles/scripted_backend.h"
#include "division/screen_map.h"
#include "numtext/arithmetic_faults.h"
#include "numtext/canonical_text.h"

namespace synthdiv::division {
namespace {

using numtext::Real;

struct Division {
  CoefficientList coefficients{};
  int count = 0;
  Real root = 0;
  DivisionColumns columns;
  std::vector<std::string> lines;

  Division(std::vector<Real> values, Real r) : count(static_cast<int>(values.size())), root(r) {
    for (std::size_t i = 0; i < values.size(); ++i) coefficients[i] = values[i];
    numtext::ArithmeticFaults faults;
    columns = divide_by_root(root, coefficients, count, faults);
    std::istringstream text(worked_steps(root, coefficients, count, columns));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
  }

  // The equation as the screen shows it: rows 7 on, joined by blanks where
  // a row ends.
  std::string screen_equation() const {
    console::ScriptedBackend backend;
    console::Console console(backend);
    numtext::ArithmeticFaults faults;
    show_division(console, root, coefficients, count, faults);
    std::string text;
    for (int row = kDividendRow; row <= console::kRows; ++row) {
      const std::string shown = console::trimmed_row(console.screen(), row);
      // The first blank row ends the equation. The blank put between rows restores the one lost at
      // a row's end, so "... =" and "(x - 2)..." join as in the sentence.
      if (shown.empty()) break;
      text += (text.empty() ? "" : " ") + shown;
    }
    return text;
  }
};

std::string text_of(const Real& value) { return numtext::canonical_number_text(value); }

TEST(WorkedSteps, TellTheDivisionInSentences) {
  const Division division({1, -6, 11, -6}, 2);
  EXPECT_EQ(division.lines, (std::vector<std::string>{
      "Divide x^3 - 6x^2 + 11x - 6 by (x - 2): the root is 2.",
      "Column 1: bring down the leading coefficient, 1.",
      "Column 2: multiply the root 2 by the previous value 1 to get 2, then add the coefficient -6 to get -4.",
      "Column 3: multiply the root 2 by the previous value -4 to get -8, then add the coefficient 11 to get 3.",
      "Column 4: multiply the root 2 by the previous value 3 to get 6, then add the coefficient -6 to get 0.",
      "The last value, 0, is the remainder: P(2) = 0, so (x - 2) is a factor.",
      "The values before it, 1, -4 and 3, are the coefficients of the quotient: x^2 - 4x + 3.",
      "So x^3 - 6x^2 + 11x - 6 = (x - 2)(x^2 - 4x + 3).",
  }));
}

// Each column's numbers are the tableau's cells, in the order computed and
// in full where the screen's field is too narrow; the equation is the
// screen's.
TEST(WorkedSteps, NumbersAreTheTableausCellsAndTheEquationTheScreens) {
  // These cases cover a nonzero remainder, the full eight coefficients with values growing past
  // 1E+56, fractions, a root of 0 and leading zeros. None may overflow, because the expected
  // sentence below is the one for steps that fit.
  for (const Division& division : {
           Division({2, -3, 0, 5}, 2),
           Division({1, -6, 11, -6}, -1.0L / 3),  // fields show ".333333", the steps every digit
           Division({1, 0, 0, 0, 0, 0, 0, -1}, 123456789),
           Division({0.5L, 0, 1e-3L}, -1.5e-2L),
           Division({-1, 3, 0}, 0),
           Division({0, 0, 1}, 7),
       }) {
    const std::string context = division.lines.front();
    // One opening, count columns and three closing lines make count + 4. The assertion stops the
    // test here, before the indexing below could run past the end.
    ASSERT_EQ(division.lines.size(), static_cast<std::size_t>(division.count) + 4) << context;
    EXPECT_EQ(division.lines[1], "Column 1: bring down the leading coefficient, " +
                                     text_of(division.columns.running_values[0]) + ".");
    for (int k = 1; k < division.count; ++k) {
      const auto at = static_cast<std::size_t>(k);
      EXPECT_EQ(division.lines[at + 1],
                "Column " + std::to_string(k + 1) + ": multiply the root " + text_of(division.root) +
                    " by the previous value " + text_of(division.columns.running_values[at - 1]) + " to get " +
                    text_of(division.columns.products[at]) + ", then add the coefficient " +
                    text_of(division.coefficients[at]) + " to get " +
                    text_of(division.columns.running_values[at]) + ".");
    }
    EXPECT_EQ(division.lines.back(), "So " + division.screen_equation() + ".") << context;
  }
  // The loop formats its expectations with the same number function as the steps, so it cannot
  // notice a change in that format; this literal text can.
  EXPECT_EQ(Division({1, -6, 11, -6}, -1.0L / 3).lines[2],
            "Column 2: multiply the root -.333333333333333 by the previous value 1 to get -.333333333333333, "
            "then add the coefficient -6 to get -6.33333333333333.");
}

TEST(WorkedSteps, RemainderAndQuotientSayWhatTheyMean) {
  // The running values are 2, 4 - 3 = 1, 2 + 0 = 2 and 4 + 5 = 9, so the remainder sentence is
  // line count + 1 = 5.
  const Division remainder({2, -3, 0, 5}, 2);
  EXPECT_EQ(remainder.lines[5], "The last value, 9, is the remainder: P(2) = 9, and as it is not 0, (x - 2) is not a factor.");
  EXPECT_EQ(remainder.lines[7], "So 2x^3 - 3x^2 + 5 = (x - 2)(2x^2 + x + 2 + 9/(x - 2)).");

  // With a single coefficient no column sentence follows the first, and no value is left for the
  // quotient.
  const Division constant({5}, -3);
  EXPECT_EQ(constant.lines, (std::vector<std::string>{
      "Divide 5 by (x + 3): the root is -3.",
      "Column 1: bring down the leading coefficient, 5.",
      "The last value, 5, is the remainder: P(-3) = 5, and as it is not 0, (x + 3) is not a factor.",
      "The quotient is 0: a constant divided by (x + 3) is all remainder.",
      "So 5 = (x + 3)(5/(x + 3)).",
  }));
  EXPECT_EQ(Division({1, -1}, 1).lines[4], "The value before it, 1, is the quotient.");
}

// The tableau keeps the value before a product or sum that would pass the
// largest real; the steps say so instead of passing it off as the result.
TEST(WorkedSteps, ANumberTooLargeIsSaidSo) {
  // In column 2 the product overflows and stays 0, so the value is 0 + 1E+4000. Column 3 overflows
  // again and gives 0 + 1 = 1, a last value that looks ordinary, which is why its sentence must
  // disclaim P.
  const Division division({1e4000L, 1e4000L, 1}, 1e4000L);
  EXPECT_EQ(division.lines[2],
            "Column 2: the root 1E+4000 times the previous value 1E+4000 is too large for the program's numbers, "
            "so the tableau keeps the product before it, 0; add the coefficient 1E+4000 to get 1E+4000.");
  EXPECT_EQ(division.lines[4],
            "The last value, 1, is the remainder; as a number above was too large, it is not the value of P(1E+4000).");

  // Here the product fits and only the sum fails: 1E+4932 is still a finite real, but twice that
  // is not.
  const Division sum({1e4932L, 1e4932L}, 1);
  EXPECT_EQ(sum.lines[2],
            "Column 2: multiply the root 1 by the previous value 1E+4932 to get 1E+4932; 1E+4932 plus the "
            "coefficient 1E+4932 is too large for the program's numbers, so the tableau keeps the previous "
            "value, 1E+4932.");
}

}  // namespace
}  // namespace synthdiv::division
