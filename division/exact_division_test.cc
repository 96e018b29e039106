/*
 * Tests exact division through the text it produces, so the arithmetic, the choice of notation and
 * the writing of terms are checked together. Hand-worked cases fix the expected equations, a
 * scaled divisor is followed through the tableau and the steps in words, and generated cases
 * compare the exact results with those in reals.
 */
#include "division/exact_division.h"

#include <gtest/gtest.h>

#include <random>

#include "division/tableau_text.h"
#include "division/worked_steps.h"

namespace synthdiv::division {
namespace {

using exact::Notation;
using exact::Rational;

// Built by a division so that the arguments need not be in lowest terms.
Rational fraction(long long numerator, long long denominator) { return Rational(numerator) / Rational(denominator); }

// The equation, the text's last two lines joined.
std::string equation(const ExactDivision& division) {
  // The text ends in a newline, which end points at. The two searches backwards find the newlines
  // before the last line and before the one above it. This holds only while each side of the
  // equation fits on one line; a longer one would lose its beginning.
  const std::string text = tableau_text(division_texts(division));
  std::size_t end = text.size() - 1;
  const std::size_t last = text.rfind('\n', end - 1);
  const std::size_t before = text.rfind('\n', last - 1);
  return text.substr(before + 1, last - before - 1) + " " + text.substr(last + 1, end - last - 1);
}

TEST(ExactDivision, HandWorkedDivisions) {
  struct Row {
    std::vector<Rational> coefficients;
    Rational root;
    Notation notation;
    std::string equation;
  };
  const Notation decimal = Notation::kDecimal;
  const Notation fractions = Notation::kFraction;
  // In the first row the running values are 1, 1/3, 1/9 and -26/27, the last being the remainder.
  // The fifth row has the root 0: every product is 0 and the values repeat the coefficients, so
  // the last one, -6, is the remainder.
  for (const Row& row : {
           Row{{1, 0, 0, -1}, fraction(1, 3), fractions, "x^3 - 1 = (x - 1/3)(x^2 + (1/3)x + 1/9 - (26/27)/(x - 1/3))"},
           Row{{1, 0, 0, 1}, fraction(-1, 3), fractions, "x^3 + 1 = (x + 1/3)(x^2 - (1/3)x + 1/9 + (26/27)/(x + 1/3))"},
           // Decimals given, decimals out, never rounded.
           Row{{fraction(1, 2), 0, 0}, fraction(1, 4), decimal, "0.5x^2 = (x - 0.25)(0.5x + 0.125 + 0.03125/(x - 0.25))"},
           // One fraction among decimals: fractions.
           Row{{fraction(1, 2), 1}, fraction(1, 3), fractions, "(1/2)x + 1 = (x - 1/3)(1/2 + (7/6)/(x - 1/3))"},
           Row{{1, -6, 11, -6}, 0, decimal, "x^3 - 6x^2 + 11x - 6 = (x - 0)(x^2 - 6x + 11 - 6/(x - 0))"},
           Row{{2, 3, 0, -1}, -1, decimal, "2x^3 + 3x^2 - 1 = (x + 1)(2x^2 + x - 1)"},
           Row{{-1, 0}, 5, decimal, "-x = (x - 5)(-1 - 5/(x - 5))"},
       }) {
    EXPECT_EQ(equation(divide_exactly(row.coefficients, row.root, row.notation)), row.equation);
  }
}

// (ax - b): the root b/a, then the quotient divided by a.
TEST(ExactDivision, ADivisorAxMinusBRescalesTheQuotient) {
  // The root is 1/2, so the values are 2, then 3 + 1 = 4, then 0 + 2 = 2, then -1 + 1 = 0. Halved,
  // the first three give the quotient 1, 2, 1; the row "/ 2" has nothing under the remainder.
  const ExactDivision halves = divide_exactly({2, 3, 0, -1}, 2, 1, Notation::kDecimal);
  EXPECT_EQ(tableau_text(division_texts(halves)),
            "Synthetic Division\n"
            "     0.5\xB3      2       3       0      -1\n"
            "        \xB3      0       1       2       1\n"
            "        \xC0" + std::string(32, '\xC4') + "\n"
            "               2       4       2       0\n"
            "     / 2       1       2       1\n"
            "\n"
            "2x^3 + 3x^2 - 1 =\n"
            "(2x - 1)(x^2 + 2x + 1)\n");
  // a and b fractions: (1/2)x - 1/3 has the root 2/3; decimals given, but
  // 2/3 does not end, so the division is in fractions.
  EXPECT_EQ(equation(divide_exactly({3, -2, 1}, fraction(1, 2), fraction(1, 3), Notation::kDecimal)),
            "3x^2 - 2x + 1 = ((1/2)x - 1/3)(6x + 1/((1/2)x - 1/3))");
  // With b = 0 the root is 0 and the values are 3 and 0. Dividing by 3 leaves the quotient 1, and
  // the divisor is written without a constant.
  EXPECT_EQ(equation(divide_exactly({3, 0}, 3, 0, Notation::kDecimal)), "3x = (3x)(1)");
  // Whole sentences are looked for inside the steps, so the wording around them can change without
  // breaking this test.
  const std::string steps = worked_steps(division_texts(halves));
  EXPECT_NE(steps.find("Divide 2x^3 + 3x^2 - 1 by (2x - 1): its root is 0.5, so divide by (x - 0.5), then divide "
                       "the quotient by 2."),
            std::string::npos)
      << steps;
  EXPECT_NE(steps.find("The values before it, 2, 4 and 2, divided by 2 are 1, 2 and 1, the coefficients of the "
                       "quotient: x^2 + 2x + 1."),
            std::string::npos)
      << steps;
  EXPECT_NE(steps.find("So 2x^3 + 3x^2 - 1 = (2x - 1)(x^2 + 2x + 1)."), std::string::npos) << steps;
}

// Where the reals are exact too (whole numbers within the fields), both
// divisions read the same, the tableau, the equation and the steps.
TEST(ExactDivision, AgreesWithTheRealsWhereBothAreExact) {
  // The fixed seed makes a failing trial repeatable with the same standard library.
  std::mt19937 random(20270104);
  std::uniform_int_distribution<int> small(-9, 9);
  for (int trial = 0; trial < 500; ++trial) {
    // The number of coefficients cycles from 1 to 8, so a lone constant, which has no quotient, is
    // covered too.
    const int count = 1 + trial % 8;
    CoefficientList reals{};
    std::vector<Rational> exacts;
    for (int k = 0; k < count; ++k) {
      const int c = small(random);
      reals[static_cast<std::size_t>(k)] = c;
      exacts.emplace_back(c);
    }
    // Integer division cuts toward zero, so roots run from -3 to 3. The running values then stay
    // within 9(1 + 3 + ... + 3^7) = 29520, whole numbers that a real holds exactly.
    const int root = small(random) / 3;
    numtext::ArithmeticFaults faults;
    const Division real = divide(reals, count, root, faults);
    const ExactDivision exact = divide_exactly(exacts, root, Notation::kDecimal);
    // The first difference ends the test, so later trials do not bury it in output.
    ASSERT_EQ(tableau_text(division_texts(real)), tableau_text(division_texts(exact)));
    ASSERT_EQ(worked_steps(division_texts(real)), worked_steps(division_texts(exact)));
  }
}

}  // namespace
}  // namespace synthdiv::division
