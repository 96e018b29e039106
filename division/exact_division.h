#pragma once

#include <optional>
#include <vector>

#include "division/division_texts.h"
#include "exact/number_reading.h"
#include "exact/rational.h"

namespace synthdiv::division {

// A division worked out exactly, for the commands around the screen: the
// same columns as the screen's, over exact numbers, by a divisor x - r or
// ax - b. Nothing overflows and nothing is rounded.
struct ExactDivision {
  std::vector<exact::Rational> coefficients;  // highest power first
  exact::Rational root;                       // r of x - r; b/a for ax - b
  std::vector<exact::Rational> products;
  std::vector<exact::Rational> values;  // the last is the remainder
  // For a divisor ax - b with a other than 1: a and b, and the quotient by
  // (x - b/a) divided by a, so that P(x) = (ax - b)(Q(x)/a) + R.
  std::optional<exact::Rational> scale;
  exact::Rational constant;  // b
  std::vector<exact::Rational> scaled;
  // Decimals while every number given was written as one and every value
  // comes to an end (sums and products of such do; b/a may not);
  // otherwise fractions.
  exact::Notation notation = exact::Notation::kDecimal;
};

// Divides by (x - root). `notation` says how the numbers given were
// written: decimals, or a fraction among them.
ExactDivision divide_exactly(const std::vector<exact::Rational>& coefficients, const exact::Rational& root,
                             exact::Notation notation);

// Divides by (ax - b), a not 0: by x - b/a, then the quotient by a.
ExactDivision divide_exactly(const std::vector<exact::Rational>& coefficients, const exact::Rational& a,
                             const exact::Rational& b, exact::Notation notation);

// A number's text for a division written in `notation`: a fraction in
// lowest terms, or an exact decimal ("0.125").
TermNumber term_number(const exact::Rational& value, exact::Notation notation);

// The texts the tableau and the steps write.
DivisionTexts division_texts(const ExactDivision& division);

}  // namespace synthdiv::division
