/*
 * Checks the written factoring from end to end: a polynomial given as text is read, factored and
 * set down by factoring_text, and the result is compared with the lines expected. One test
 * compares a whole write-up character for character, so that order and blank lines count. The
 * others look for single lines in the output, which lets many polynomials share one table. The
 * last repeats the check with radical signs in ASCII.
 */
#include "division/factoring_text.h"

#include <gtest/gtest.h>

#include "console/cp437.h"
#include "division/polynomial_reading.h"

namespace synthdiv::division {
namespace {

using exact::Rational;

// The table is static because the tests take it by reference, and it is built on the first call.
const console::GlyphTable& utf8_glyphs() {
  static const console::GlyphTable table = [] {
    console::GlyphTable glyphs;
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would not
    // end.
    for (int b = 0; b < 256; ++b) glyphs[static_cast<std::size_t>(b)] = console::cp437::glyph(static_cast<std::uint8_t>(b));
    return glyphs;
  }();
  return table;
}

// Reads, factors and writes in one call. The signs can be changed per test, while the tableau
// glyphs stay UTF-8.
std::string factored(std::string_view polynomial, bool with_steps, const RadicalSigns& signs = kUtf8Signs) {
  std::vector<Rational> coefficients;
  for (const exact::WrittenNumber& number : read_polynomial(polynomial).written) coefficients.push_back(number.value);
  return factoring_text(factor_polynomial(coefficients), with_steps, utf8_glyphs(), signs);
}

TEST(FactoringText, TheFailedTriesToldTheDivisionsDrawnTheFactorsAndRoots) {
  // The signed p/q with p in 1, 2, 3, 6 and q in 1, 2 come to 12, since 2/2 and 6/2 repeat 1 and
  // 3. The search stops at -2, where -16 - 12 + 22 + 6 = 0. The quotient 2, -7, 3 is a quadratic
  // and goes to the formula instead of a further search: 49 - 24 = 25, so x = (7 ± 5)/4. The root
  // 1/2 appears as the factor 2x - 1, which takes up the leading 2.
  EXPECT_EQ(factored("2x^3 - 3x^2 - 11x + 6", false),
            "P(x) = 2x^3 - 3x^2 - 11x + 6\n"
            "12 candidates p/q, p dividing 6 and q dividing 2: 1, -1, 2, -2, 3, -3, 6, -6, 1/2, -1/2, 3/2, -3/2\n"
            "\n"
            "Tried 1, -1, 2: not roots (P(1) = -6, P(-1) = 12, P(2) = -12)\n"
            "Synthetic Division\n"
            "      -2│      2      -3     -11       6\n"
            "        │      0      -4      14      -6\n"
            "        └────────────────────────────────\n"
            "               2      -7       3       0\n"
            "\n"
            "2x^3 - 3x^2 - 11x + 6 =\n"
            "(x + 2)(2x^2 - 7x + 3)\n"
            "\n"
            "2x^2 - 7x + 3 = 0 by the quadratic formula: x = (7 ± √25)/4, so x = 3 or x = 1/2\n"
            "\n"
            "2x^3 - 3x^2 - 11x + 6 = (x - 3)(2x - 1)(x + 2)\n"
            "Roots: 3, 1/2, -2\n");
}

// A line of each kind, as it reads (or the start of one).
TEST(FactoringText, Lines) {
  struct Row {
    const char* polynomial;
    bool with_steps;
    const char* line;
  };
  // Some counts can be worked out by hand. 720720 = 2^4 * 3^2 * 5 * 7 * 11 * 13 has 240 divisors,
  // so with both signs there are 480 candidates, and after the twenty told in words 460 are left.
  // For x^4 - 5x^2 + 4 the root 1 is tried again on the quotient x^3 + x^2 - 4x - 4, because a
  // root may repeat.
  for (const Row& row : {
           // A root q > 1 divides out as qx - p, its quotient divided by q.
           Row{"2x^3 - x^2 + 2x - 1", false, "\n(2x - 1)(x^2 + 1)\n"},
           Row{"2x^3 - x^2 + 2x - 1", false, "\n     / 2       1       0       1\n"},
           Row{"x^4 - 5x^2 + 4", false, "Tried 1 on the quotient: not a root (P(1) = -6)"},
           Row{"2x^5 - 4x^4 + 2x^3", false, "2x^5 - 4x^4 + 2x^3 = 2x^3(x^2 - 2x + 1)"},
           Row{"x^3 - 2", false, "x^3 - 2 has no rational root, so as a cubic it has no factor with rational coefficients."},
           Row{"x^2 + x + 1", false,
               "x^2 + x + 1 = 0 by the quadratic formula: x = (-1 ± √(-3))/2 = -1/2 ± (√3/2)i, not real, so x^2 + x + 1 "
               "stays a factor"},
           // Many candidates: their count and the first few.
           Row{"720720x^3 + 1", false, "480 candidates p/q, p dividing 1 and q dividing 720720: 1, -1, 1/720720, "},
           Row{"x^3 + 720720x + 720720", false,
               "Tried 480 candidates: not roots (P(1) = 1441441, P(-1) = -1, P(2) = 2162168, P(-2) = -720728, P(3) = "
               "2882907, P(-3) = -1441467, ...)"},
           Row{"x^3 + 720720x + 720720", true,
               "The other 460 candidates leave remainders too: none is a root."},
           // With steps: the theorem, each try, and the formula worked.
           Row{"x^3 - 7x - 6", true,
               "A rational root p/q in lowest terms has p dividing the constant term, 6, and q dividing the leading "
               "coefficient, 1."},
           Row{"x^3 - 7x - 6", true,
               "So 8 candidates, tried whole numbers first, smaller before larger, + before -: 1, -1, 2, -2, 3, -3, 6, -6"},
           Row{"x^3 - 7x - 6", true, "Try 1: the division by (x - 1) leaves P(1) = -12, not 0, so 1 is not a root."},
           Row{"x^3 - 7x - 6", true, "Column 2: multiply the root -1 by the previous value 1 to get -1, then add the "
                                     "coefficient 0 to get -1."},
           Row{"x^3 - 7x - 6", true, "b^2 - 4ac = (-1)^2 - 4(1)(-6) = 1 + 24 = 25."},
           Row{"x^3 - 7x - 6", true, "25 = 5^2, so x = (1 ± √25)/2: x = (1 + 5)/2 = 3 or x = (1 - 5)/2 = -2."},
           Row{"x^2 - 2x - 11", true, "48 = 4^2 * 3, so √48 = 4√3 and x = (2 ± √48)/2 = (2 ± 4√3)/2 = 1 ± 2√3."},
           Row{"x^2 + 12", true, "-48 is negative: √(-48) = (4√3)i, so x = ±√(-48)/2 = ±(4√3)i/2 = ±(2√3)i."},
           Row{"x^2 + 2x + 1", true, "It is 0, so x = (-2 ± √0)/2 = -1, one root twice."},
       }) {
    const std::string text = factored(row.polynomial, row.with_steps);
    // The search is for a part of the text, so a row may hold just the start of a long line; on
    // failure the whole text is printed.
    EXPECT_NE(text.find(row.line), std::string::npos) << row.line << "\nin\n" << text;
  }
}

TEST(FactoringText, SignsWhereTheLocaleIsNotUtf8) {
  // The x taken out gives the root 0, and x^2 - 3x + 1 has 9 - 4 = 5 under the radical, not a
  // square, so both signs have to be written.
  const std::string text = factored("x^3 - 3x^2 + x", false, kAsciiSigns);
  EXPECT_NE(text.find("Roots: 0, (3 +/- sqrt(5))/2\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace synthdiv::division
