#pragma once

#include <optional>
#include <string>
#include <vector>

#include "division/signed_terms.h"
#include "division/synthetic_division.h"

namespace synthdiv::division {

// A division as the texts of its numbers: what the steps in words and the
// tableau as text write, whatever the numbers behind them (the screen's
// reals or exact fractions), so each is written once for both.
struct DivisionTexts {
  TermNumber root;                       // r, dividing by (x - r)
  std::vector<TermNumber> coefficients;  // highest power first
  std::vector<TermNumber> products;      // column by column; the first is 0
  std::vector<TermNumber> values;        // the running values; the last is the remainder
  std::vector<bool> product_overflowed;  // the step passed the largest real and kept the value before
  std::vector<bool> sum_overflowed;
  // A divisor given as ax - b with a other than 1: the root is b/a, and the
  // quotient by (x - r) is divided by a. Empty for a divisor x - r.
  std::optional<TermNumber> scale;
  std::vector<TermNumber> scaled;  // the quotient's coefficients divided by a
  TermNumber constant;             // with a scale, the c of the divisor ax + c
  std::string divisor;             // "(x - 2)", or as given: "(2x - 1)"

  int count() const { return static_cast<int>(coefficients.size()); }
  bool overflowed() const;
  // The quotient's coefficients, divided by a where there is one.
  std::vector<TermNumber> quotient() const;
  // The divisor as `divisor` is, in another style.
  std::string divisor_in(const TermStyle& style) const;
};

// The two sides of the division's equation, P(x) = d(x)(Q(x) + R/d(x)):
// the dividend "x^3 - 1" and the divisor times the rest, the remainder
// over the divisor inside the parentheses, "0" for a quotient and a
// remainder of 0: "(x - 2)(x^2 + 2x + 4 + 7/(x - 2))".
struct EquationSides {
  std::string dividend;
  std::string factored;
};
EquationSides equation_sides(const DivisionTexts& division, const TermStyle& style = kPlainTerms);

// The texts of a division of the screen's reals.
DivisionTexts division_texts(const Division& division);

}  // namespace synthdiv::division
