/*
 * Checks the sentences of worked_steps against hand-written text and against the division they
 * tell of. Worked runs divide, splits the steps into lines, and can draw the same division on a
 * scripted console to read back the equation shown there. The tests pick lines by index: 0 is the
 * opening, 1 to count are the columns, and the remainder, the quotient and the closing equation
 * follow.
 */
#include "division/worked_steps.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/doubles/scripted_backend.h"
#include "division/screen_map.h"
#include "division/tableau.h"
#include "numtext/arithmetic_faults.h"
#include "numtext/canonical_text.h"

namespace synthdiv::division {
namespace {

using numtext::Real;

struct Worked {
  division::Division done;
  std::vector<std::string> lines;

  Worked(std::vector<Real> values, Real root) {
    // The braces clear the places past the given values. The loop below does not check its bound,
    // so a test must not give more values than the list holds.
    CoefficientList coefficients{};
    for (std::size_t i = 0; i < values.size(); ++i) coefficients[i] = values[i];
    // Not read after the call: these tests see an overflow only through the sentences.
    numtext::ArithmeticFaults faults;
    done = divide(coefficients, static_cast<int>(values.size()), root, faults);
    std::istringstream text(worked_steps(done));
    // getline drops the line feeds and gives no empty line after the last one, so lines.size() is
    // the number of sentences.
    for (std::string line; std::getline(text, line);) lines.push_back(line);
  }

  // The equation as the screen shows it: rows 7 on, joined by blanks where
  // a row ends.
  std::string screen_equation() const {
    console::ScriptedBackend backend;
    console::Console console(backend);
    show_division(console, done);
    std::string text;
    for (int row = kDividendRow; row <= console::kRows; ++row) {
      const std::string shown = console::trimmed_row(console.screen(), row);
      // The first empty row ends the equation, however many rows it was wrapped over.
      if (shown.empty()) break;
      text += (text.empty() ? "" : " ") + shown;
    }
    return text;
  }
};

// Expected numbers are made from the Division's own values, not from DivisionTexts, so a sentence
// that picks the wrong cell fails.
std::string text_of(const Real& value) { return numtext::canonical_number_text(value); }

TEST(WorkedSteps, TellTheDivisionInSentences) {
  const Worked division({1, -6, 11, -6}, 2);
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
  // In the last case the root is 0, so each product is zero and each value equals its coefficient.
  for (const Worked& worked : {
           Worked({2, -3, 0, 5}, 2),
           Worked({1, -6, 11, -6}, -1.0L / 3),  // fields show ".333333", the steps every digit
           Worked({1, 0, 0, 0, 0, 0, 0, -1}, 123456789),
           Worked({0.5L, 0, 1e-3L}, -1.5e-2L),
           Worked({-1, 3, 0}, 0),
       }) {
    const division::Division& done = worked.done;
    const std::string context = worked.lines.front();
    // The 4 are the opening, remainder, quotient and equation sentences. ASSERT rather than
    // EXPECT, because the indexing below relies on the size.
    ASSERT_EQ(worked.lines.size(), static_cast<std::size_t>(done.count) + 4) << context;
    EXPECT_EQ(worked.lines[1], "Column 1: bring down the leading coefficient, " + text_of(done.column(0).value) + ".");
    for (int k = 1; k < done.count; ++k) {
      const auto at = static_cast<std::size_t>(k);
      EXPECT_EQ(worked.lines[at + 1],
                "Column " + std::to_string(k + 1) + ": multiply the root " + text_of(done.root) +
                    " by the previous value " + text_of(done.column(k - 1).value) + " to get " +
                    text_of(done.column(k).product) + ", then add the coefficient " +
                    text_of(done.coefficients[at]) + " to get " + text_of(done.column(k).value) + ".");
    }
    EXPECT_EQ(worked.lines.back(), "So " + worked.screen_equation() + ".") << context;
  }
  // 1 times the root is -1/3, and -6 added gives -6.333...; both are written with fifteen
  // significant digits, and the first has no 0 before its point.
  EXPECT_EQ(Worked({1, -6, 11, -6}, -1.0L / 3).lines[2],
            "Column 2: multiply the root -.333333333333333 by the previous value 1 to get -.333333333333333, "
            "then add the coefficient -6 to get -6.33333333333333.");
}

// Where the screen writes the first term after zero coefficients with its
// sign ("+ 1000 ="), a sentence starts it as a polynomial is written.
TEST(WorkedSteps, AFirstTermAfterZerosHasNoSignOfItsOwn) {
  // The values are 0, 0 and 1000, so the quotient vanishes and only the remainder's term is left
  // in the parentheses.
  const Worked zeros({0, 0, 1000}, 2);
  EXPECT_EQ(zeros.lines.front(), "Divide 1000 by (x - 2): the root is 2.");
  EXPECT_EQ(zeros.lines.back(), "So 1000 = (x - 2)(1000/(x - 2)).");
  // The values are 0, -3 and -3 + 2 = -1: quotient -3, remainder -1.
  EXPECT_EQ(Worked({0, -3, 2}, 1).lines.back(), "So -3x + 2 = (x - 1)(-3 - 1/(x - 1)).");
}

TEST(WorkedSteps, RemainderAndQuotientSayWhatTheyMean) {
  const Worked remainder({2, -3, 0, 5}, 2);
  EXPECT_EQ(remainder.lines[5], "The last value, 9, is the remainder: P(2) = 9, and as it is not 0, (x - 2) is not a factor.");
  EXPECT_EQ(remainder.lines[7], "So 2x^3 - 3x^2 + 5 = (x - 2)(2x^2 + x + 2 + 9/(x - 2)).");

  // A constant has no column to multiply in, so five sentences remain and the quotient gets its
  // own wording.
  const Worked constant({5}, -3);
  EXPECT_EQ(constant.lines, (std::vector<std::string>{
      "Divide 5 by (x + 3): the root is -3.",
      "Column 1: bring down the leading coefficient, 5.",
      "The last value, 5, is the remainder: P(-3) = 5, and as it is not 0, (x + 3) is not a factor.",
      "The quotient is 0: a constant divided by (x + 3) is all remainder.",
      "So 5 = (x + 3)(5/(x + 3)).",
  }));
  EXPECT_EQ(Worked({1, -1}, 1).lines[4], "The value before it, 1, is the quotient.");
}

// The tableau keeps the value before a product or sum that would pass the
// largest real; the steps say so instead of passing it off as the result.
TEST(WorkedSteps, ANumberTooLargeIsSaidSo) {
  // The square of 1E+4000 passes the largest 80-bit real, near 1.19E+4932. Column 2 keeps the
  // product 0 and gets 0 + 1E+4000; column 3 overflows in the same way, keeps 0 again and ends at
  // 0 + 1 = 1.
  const Worked division({1e4000L, 1e4000L, 1}, 1e4000L);
  EXPECT_EQ(division.lines[2],
            "Column 2: the root 1E+4000 times the previous value 1E+4000 is too large for the program's numbers, "
            "so the tableau keeps the product before it, 0; add the coefficient 1E+4000 to get 1E+4000.");
  EXPECT_EQ(division.lines[4],
            "The last value, 1, is the remainder; as a number above was too large, it is not the value of P(1E+4000).");
  EXPECT_EQ(division.lines.back(),
            "As a number above was too large, the division overflowed: the screen's 1E+4000x^2 + 1E+4000x + 1 = "
            "(x - 1E+4000)(1E+4000x + 1E+4000 + 1/(x - 1E+4000)) does not hold.");

  // 1E+4932 still fits but twice that does not, so here the product is exact and only the sum
  // overflows.
  const Worked sum({1e4932L, 1e4932L}, 1);
  EXPECT_EQ(sum.lines[2],
            "Column 2: multiply the root 1 by the previous value 1E+4932 to get 1E+4932; 1E+4932 plus the "
            "coefficient 1E+4932 is too large for the program's numbers, so the tableau keeps the previous "
            "value, 1E+4932.");
  // Only the sum overflowed, in the last column: the remainder is not P(1) either.
  EXPECT_EQ(sum.lines[3],
            "The last value, 1E+4932, is the remainder; as a number above was too large, it is not the value of P(1).");
  // Only the ending is compared; the full sentence is checked for the division above.
  EXPECT_TRUE(sum.lines.back().ends_with(" does not hold.")) << sum.lines.back();
}

}  // namespace
}  // namespace synthdiv::division
