#include "division/signed_terms.h"

#include <gtest/gtest.h>

namespace synthdiv::division {
namespace {

TEST(SignedTerms, ThreeFormsOfACoefficient) {
  struct Case {
    numtext::Real value;
    const char* term;
    const char* coefficient;
    const char* leading;
  };
  for (const Case& c : {Case{3, "+ 3", "+ 3", "3"}, Case{-2, "- 2", "- 2", "-2"}, Case{1, "+ 1", "+ ", ""},
                        Case{-1, "- 1", "- ", "-"}, Case{10, "+ 10", "+ 10", "10"},
                        Case{-12, "- 12", "- 12", "-12"}, Case{11, "+ 11", "+ 11", "11"},
                        Case{0.1L, "+ .1", "+ .1", ".1"}, Case{-1.5L, "- 1.5", "- 1.5", "-1.5"},
                        Case{1e20L, "+ 1E+20", "+ 1E+20", "1E+20"}}) {
    SCOPED_TRACE(c.term);
    EXPECT_EQ(signed_term_text(term_number(c.value)), c.term);
    EXPECT_EQ(signed_coefficient_text(term_number(c.value)), c.coefficient);
    EXPECT_EQ(leading_coefficient_text(term_number(c.value)), c.leading);
  }
}

TEST(SignedTerms, NearlyOneReadsAsOneOnlyWhereTheTextDecides) {
  // The text of 1 + 2^-63 is "1": dropped as a signed coefficient, but the
  // leading form tests the value itself and keeps it.
  const numtext::Real nearly_one = 1 + 0x1p-63L;
  EXPECT_EQ(signed_coefficient_text(term_number(nearly_one)), "+ ");
  EXPECT_EQ(leading_coefficient_text(term_number(nearly_one)), "1");
}

TEST(SignedTerms, ZeroAsTheNegatedRootReadsMinusZero) {
  EXPECT_EQ(signed_term_text(term_number(0)), "- 0");
  EXPECT_EQ(signed_term_text(term_number(-0.0L)), "- 0");
}

// The worked examples of term_text, which the equation rows and the worked
// steps share.
TEST(SignedTerms, WholeTermsByColumnAndPower) {
  auto term = [](int k, int power, numtext::Real value, numtext::Real root) {
    return term_text(k, power, term_number(value), divisor_text(root));
  };
  EXPECT_EQ(term(0, 3, 1, 2), "x^3");
  EXPECT_EQ(term(0, 0, 1, 2), "1");
  EXPECT_EQ(term(1, 1, -6, 2), "- 6x");
  EXPECT_EQ(term(2, 0, -6, 2), "- 6");
  EXPECT_EQ(term(3, -1, 4, 2), "+ 4/(x - 2)");
  EXPECT_EQ(term(0, -1, -0.5L, -3), "-.5/(x + 3)");
}

// A fraction stands in parentheses where it meets x or the divisor, so
// nobody reads 1/3x as 1/(3x); alone it needs none.
TEST(SignedTerms, AFractionIsSetApartBeforeXAndOverTheDivisor) {
  const TermNumber third{false, false, "1/3", false, true};
  const TermNumber minus_third = third.negated();
  const TermNumber remainder{true, false, "26/27", false, true};
  const std::string divisor = divisor_text(third);
  EXPECT_EQ(term_text(0, 2, third, divisor), "(1/3)x^2");
  EXPECT_EQ(term_text(0, 2, minus_third, divisor), "-(1/3)x^2");
  EXPECT_EQ(term_text(1, 1, minus_third, divisor), "- (1/3)x");
  EXPECT_EQ(term_text(2, 0, third, divisor), "+ 1/3");
  EXPECT_EQ(term_text(3, -1, remainder, divisor), "- (26/27)/(x - 1/3)");
  EXPECT_EQ(divisor_text(minus_third), "(x + 1/3)");
  // A divisor given as ax + b.
  EXPECT_EQ(divisor_text(term_number(2), term_number(-1)), "(2x - 1)");
  EXPECT_EQ(divisor_text(term_number(-1), term_number(3)), "(-x + 3)");
  EXPECT_EQ(divisor_text(term_number(3), term_number(0)), "(3x)");
}

}  // namespace
}  // namespace synthdiv::division
