/*
 * Checks the LaTeX forms from the smallest piece to the largest: escaped words, single terms, a
 * tableau with its equation, the worked steps and a whole factoring. Polynomials and divisors are
 * read from text as a user would write them. The steps are not spelled out here; their LaTeX is
 * turned back into plain text and compared with what worked_steps writes in its default style, so
 * a change of wording needs no change in this test.
 */
#include "division/latex_text.h"

#include <gtest/gtest.h>

#include <regex>

#include "division/division_forms.h"
#include "division/polynomial_reading.h"

namespace synthdiv::division {
namespace {

DivisionTexts texts_of(std::string_view polynomial, std::string_view divisor, Arithmetic arithmetic) {
  numtext::ArithmeticFaults faults;
  // Arithmetic faults are gathered but not looked at, since these tests judge the texts alone.
  return division_texts(read_polynomial(polynomial), read_divisor(divisor, 1), arithmetic, faults);
}

// Factors and writes in LaTeX, with the coefficients passed on as exact rationals.
std::string factored(std::string_view polynomial, bool with_steps) {
  std::vector<exact::Rational> coefficients;
  for (const exact::WrittenNumber& number : read_polynomial(polynomial).written) coefficients.push_back(number.value);
  return latex_factoring(factor_polynomial(coefficients), with_steps);
}

TEST(LatexText, SpecialCharactersAreWrittenAsThemselves) {
  struct Case {
    const char* text;
    const char* escaped;
  };
  // A hyphen followed by another gets an empty group after it, so three in a row need two groups
  // and a single one none. The literal is split before "bell" because a hex escape would otherwise
  // take in the b and e as further digits. The two bytes of é lie above 0x7f and must pass
  // unchanged.
  for (const Case& c : {Case{"Unit 4: x^2 & 50% of #3", "Unit 4: x\\textasciicircum{}2 \\& 50\\% of \\#3"},
                        Case{"$5 {a_b} ~ \\", "\\$5 \\{a\\_b\\} \\textasciitilde{} \\textbackslash{}"},
                        Case{"<quiz> | \"q\" `t'", "\\textless{}quiz\\textgreater{} \\textbar{} \\texttt{\\char34}q"
                                               "\\texttt{\\char34} \\textasciigrave{}t'"},
                        Case{"a--b---c -1", "a-{}-b-{}-{}-c -1"},
                        Case{"two\nlines\tand\x01 \x7f""bell", "two lines and bell"},
                        Case{"caf\xc3\xa9", "caf\xc3\xa9"}}) {
    EXPECT_EQ(latex_escaped(c.text), c.escaped) << c.text;
  }
}

// The rules of the text's terms, in math: a stacked fraction needs no
// parentheses before x or over the divisor.
TEST(LatexText, TermsInMath) {
  const TermNumber third{false, false, "1/3", false, true};
  const TermNumber remainder{true, false, "26/27", false, true};
  // Given one number, divisor_text takes it as the root and subtracts it.
  const std::string divisor = divisor_text(third, kLatexTerms);
  EXPECT_EQ(divisor, "\\left(x - \\frac{1}{3}\\right)");
  // The first argument is the term's position and the second its power. At position 0 a minus is
  // joined to the term; later the sign stands apart with a blank on either side.
  EXPECT_EQ(term_text(0, 2, third, divisor, kLatexTerms), "\\frac{1}{3}x^{2}");
  EXPECT_EQ(term_text(1, 1, third.negated(), divisor, kLatexTerms), "- \\frac{1}{3}x");
  // The power -1 marks the remainder, which is set over the divisor. The parentheses fall away
  // there because the divisor was written in the same style and its opening and closing marks are
  // recognized.
  EXPECT_EQ(term_text(3, -1, remainder, divisor, kLatexTerms), "- \\frac{\\frac{26}{27}}{x - \\frac{1}{3}}");
  // A coefficient of 1 is not written before a power of x, and -1 leaves just its sign.
  EXPECT_EQ(term_text(0, 3, term_number(1), divisor, kLatexTerms), "x^{3}");
  EXPECT_EQ(term_text(0, 12, term_number(-1), divisor, kLatexTerms), "-x^{12}");
  // Given two numbers, the second is the constant as it is added, so -1 gives 2x - 1, unlike the
  // root of the form with one number.
  EXPECT_EQ(divisor_text(term_number(2), term_number(-1), kLatexTerms), "\\left(2x - 1\\right)");
  // Zero terms are dropped, yet a polynomial of nothing but zeros must still be written as 0 and
  // not as an empty text.
  EXPECT_EQ(polynomial_text(std::vector<TermNumber>{term_number(0), term_number(0)}, kLatexTerms), "0");
  // The reals as the screen writes them, a power of ten typeset.
  EXPECT_EQ(number_text(term_number(1.5e20L), kLatexTerms), "1.5\\times10^{20}");
  // The number's own sign stands before the mantissa, and the exponent's sign inside the braces.
  EXPECT_EQ(number_text(term_number(-1.5e-20L), kLatexTerms), "-1.5\\times10^{-20}");
  EXPECT_EQ(number_text(term_number(1.0L / 3), kLatexTerms), ".333333333333333");
}

TEST(LatexText, TheTableauAsATabularAndTheEquationInMath) {
  // With the root 1/3 the values are 1, 1/3, 1/9 and -1 + 1/27 = -26/27. The first product is
  // written as 0, so that row has a cell for each coefficient too. The root takes column 1, hence
  // a rule from column 2 to 5.
  EXPECT_EQ(latex_tableau(texts_of("1 0 0 -1", "1/3", Arithmetic::kExact)),
            "\\subsection*{Synthetic Division}\n"
            "\\begingroup\\renewcommand{\\arraystretch}{2}%\n"
            "\\begin{tabular}{r|rrrr}\n"
            "$\\displaystyle \\frac{1}{3}$ & $\\displaystyle 1$ & $\\displaystyle 0$ & $\\displaystyle 0$ & "
            "$\\displaystyle -1$ \\\\\n"
            " & $\\displaystyle 0$ & $\\displaystyle \\frac{1}{3}$ & $\\displaystyle \\frac{1}{9}$ & "
            "$\\displaystyle \\frac{1}{27}$ \\\\\n"
            "\\cline{2-5}\n"
            "\\multicolumn{1}{r}{} & $\\displaystyle 1$ & $\\displaystyle \\frac{1}{3}$ & $\\displaystyle \\frac{1}{9}$ & "
            "$\\displaystyle -\\frac{26}{27}$ \\\\\n"
            "\\end{tabular}\\endgroup\n"
            "\n"
            "\\begin{multline*}\n"
            "x^{3} - 1 = \\\\\n"
            "\\left(x - \\frac{1}{3}\\right)\\left(x^{2} + \\frac{1}{3}x + \\frac{1}{9} - "
            "\\frac{\\frac{26}{27}}{x - \\frac{1}{3}}\\right)\n"
            "\\end{multline*}\n");
  // By ax - b: the quotient divided by a, under the values and without the
  // bar; the divisor as given.
  const std::string scaled = latex_tableau(texts_of("2 3 0 -1", "2x - 1", Arithmetic::kScreen));
  // The root is 1/2, so the values run 2, 3 + 1 = 4, 0 + 2 = 2, -1 + 1 = 0. Divided by 2 the
  // quotient is 1, 2, 1; the remainder is not divided, so the last row is one cell shorter.
  EXPECT_NE(scaled.find("\\cline{2-5}\n\\multicolumn{1}{r}{} & $\\displaystyle 2$ & $\\displaystyle 4$ & "
                        "$\\displaystyle 2$ & $\\displaystyle 0$ \\\\\n"
                        "\\multicolumn{1}{r}{$\\div 2$} & $\\displaystyle 1$ & $\\displaystyle 2$ & $\\displaystyle 1$ "
                        "\\\\\n\\end{tabular}"),
            std::string::npos)
      << scaled;
  // The remainder is 0, so no fraction follows the quotient.
  EXPECT_NE(scaled.find("\\left(2x - 1\\right)\\left(x^{2} + 2x + 1\\right)\n"), std::string::npos) << scaled;
  // A constant: one column, all remainder.
  const std::string constant = latex_tableau(texts_of("5", "3", Arithmetic::kScreen));
  EXPECT_NE(constant.find("{r|r}"), std::string::npos);
  EXPECT_NE(constant.find("\\cline{2-2}"), std::string::npos);
  EXPECT_NE(constant.find("5 = \\\\\n\\left(x - 3\\right)\\left(\\frac{5}{x - 3}\\right)\n"), std::string::npos);
}

// The LaTeX read back as plain text: math marks, groups, fractions (the
// innermost first) and the powers of ten undone.
std::string unlatexed(std::string text) {
  // Powers of ten are undone before the general rule for exponents below, which would take the
  // braces off 10^{20} and leave nothing for these patterns to match.
  text = std::regex_replace(text, std::regex(R"(\\times10\^\{-(\d+)\})"), "E-$1");
  text = std::regex_replace(text, std::regex(R"(\\times10\^\{(\d+)\})"), "E+$1");
  // These braces must go before the fractions are undone, because a fraction with braces left
  // inside it would not match.
  text = std::regex_replace(text, std::regex(R"(\^\{(\d+)\})"), "^$1");
  text = std::regex_replace(text, std::regex(R"(\\left\(|\\right\))"), "");
  text = std::regex_replace(text, std::regex(R"(\\left|\\right|\$)"), "");
  // The pattern admits no braces inside, so it matches an innermost fraction. Each pass frees the
  // next level: 26/27 over x - 1/3 takes two passes. The loop ends because a replacement always
  // removes a fraction.
  const std::regex fraction(R"(\\frac\{([^{}]*)\}\{([^{}]*)\})");
  while (std::regex_search(text, fraction)) text = std::regex_replace(text, fraction, "$1/$2");
  // A LaTeX sentence ends with a blank line, where the plain text has a single line feed.
  return std::regex_replace(text, std::regex("\n\n"), "\n");
}

// Parentheses are \left( and \right), and both drop out above: compare
// without them.
std::string without_parentheses(std::string text) { return std::regex_replace(text, std::regex(R"([()])"), ""); }

// The sentences are the text's own, each number and formula in math.
TEST(LatexText, TheStepsAreTheTextsSentences) {
  struct Case {
    const char* polynomial;
    const char* divisor;
    Arithmetic arithmetic;
  };
  // The cases cover both arithmetics, a plain root and a divisor ax - b, negative roots, a lone
  // constant and powers of ten. In the last, 1E4000 times 1E4000 would be 1E8000, beyond the range
  // of an 80-bit long double, and the two styles must still agree.
  for (const Case& c : {Case{"x^3 - 6x^2 + 11x - 6", "2", Arithmetic::kScreen},
                        Case{"1 0 0 -1", "2x - 1", Arithmetic::kScreen},
                        Case{"1 0 0 -1", "2x - 1", Arithmetic::kExact},
                        Case{"1 0 0 -1", "1/3", Arithmetic::kExact},
                        Case{"2x^4 - x + 1/2", "3x + 2", Arithmetic::kExact},
                        Case{"1 2 3", "1e20", Arithmetic::kScreen},
                        Case{"5", "-3", Arithmetic::kScreen},
                        Case{"1E4000 1E4000 1", "1E4000", Arithmetic::kScreen}}) {
    SCOPED_TRACE(std::string(c.polynomial) + " by " + c.divisor);
    const DivisionTexts texts = texts_of(c.polynomial, c.divisor, c.arithmetic);
    const std::string latex = worked_steps(texts, kLatexProse);
    EXPECT_EQ(without_parentheses(unlatexed(latex)), without_parentheses(worked_steps(texts)));
    // An odd count would mean a formula left open, which the comparison above cannot see because
    // it drops the dollar signs.
    EXPECT_EQ(std::count(latex.begin(), latex.end(), '$') % 2, 0);
  }
}

TEST(LatexText, RadicalsAndQuotientsStackedInTheFactoring) {
  struct Case {
    const char* polynomial;
    const char* roots;
  };
  // The plus-minus sign brings its own trailing blank, which keeps the command apart from a letter
  // after it. Between two terms the writer adds another, hence the two blanks in some rows. For
  // x^2 - 8 the radical is √32 = 4√2, and half of it is 2√2.
  for (const Case& c : {Case{"x^2 - 3x + 1", "Roots: $\\frac{3 \\pm  \\sqrt{5}}{2}$"},
                        Case{"x^2 + x + 1", "Roots: $-\\frac{1}{2} \\pm  \\frac{\\sqrt{3}}{2}i$"},
                        Case{"x^2 - 8", "Roots: $\\pm 2\\sqrt{2}$"}, Case{"x^2 + 4", "Roots: $\\pm 2i$"},
                        Case{"2x^3 - 3x^2 - 11x + 6", "Roots: $3$, $\\frac{1}{2}$, $-2$"},
                        Case{"x^3 - 2", "Roots: the 3 roots of $x^{3} - 2$, none of them rational"}}) {
    const std::string text = factored(c.polynomial, false);
    EXPECT_NE(text.find(c.roots), std::string::npos) << text;
  }
  // The root 3 leaves x^2 - 11, whose discriminant is 44 = 2^2 * 11, so x = ±√44/2 = ±√11. The
  // first and last parts also check that the sentences stand inside the flushleft group.
  const std::string steps = factored("x^3 - 3x^2 - 11x + 33", true);
  for (const char* part : {"\\begin{flushleft}\n$P(x) = x^{3} - 3x^{2} - 11x + 33$\n\n",
                           "$x = \\frac{-b \\pm  \\sqrt{b^2 - 4ac}}{2a}$", "$44 = 2^2 \\cdot 11$",
                           "$x = \\pm \\frac{\\sqrt{44}}{2} = \\pm \\frac{2\\sqrt{11}}{2} = \\pm \\sqrt{11}$",
                           "\\begin{tabular}{r|rrrr}", "Roots: $3$, $\\pm \\sqrt{11}$\n\n\\end{flushleft}\n"}) {
    EXPECT_NE(steps.find(part), std::string::npos) << part << "\n" << steps;
  }
}

}  // namespace
}  // namespace synthdiv::division
