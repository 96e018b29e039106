#pragma once

#include <optional>
#include <string>
#include <vector>

#include "division/exact_division.h"
#include "division/quadratic_roots.h"
#include "division/root_candidates.h"
#include "exact/rational.h"

namespace synthdiv::division {

// The chain of divisions that factors a polynomial over the rationals, as
// a class does it by hand:
//   - take out a common factor and a power of x, and scale to whole
//     coefficients with no common factor and a positive leading one;
//   - try the candidates p/q of the rational root theorem in their order
//     (root_candidates.h), each by synthetic division; on a root, divide
//     and carry on with the quotient, trying the same root again, so that
//     a repeated root comes out as often as it divides, with only the
//     candidates that can still divide the quotient;
//   - stop once a quadratic is left, which the quadratic formula finishes,
//     or once no candidate is left.
// A root p/q with q > 1 is divided out as the factor qx - p (the quotient
// of the division by x - p/q divided by q), so that every quotient has
// whole coefficients with no common factor, and the leading coefficient is
// folded into the linear factors as the chain goes.

// One division by a root the chain found.
struct RootDivision {
  Candidate root;
  ExactDivision division;  // by x - p, or by qx - p

  std::vector<exact::Rational> quotient() const;
};

struct Factoring {
  std::vector<exact::Rational> polynomial;  // as given, highest power first, without leading zeros
  // polynomial(x) = constant * x^x_power * whole(x), whole's coefficients
  // whole numbers with no common factor and the first of them positive.
  exact::Rational constant;
  int x_power = 0;
  std::vector<exact::Rational> whole;
  std::vector<RootDivision> divisions;   // in the order the chain found the roots
  std::vector<exact::Rational> rest;     // the last quotient, or whole where nothing divided
  std::optional<QuadraticRoots> quadratic;  // the rest's roots, where it is a quadratic

  // Whether the rest, of degree 3 or more, has no rational root.
  bool rest_without_rational_root() const { return rest.size() >= 4; }
};

// Why a polynomial is not factored, as the line that says so; empty where
// it is. Coefficients highest power first.
//   "the polynomial is 0: every number is a root"
//   "5 is a constant: there is nothing to factor"
//   "the constant term, in whole numbers, has more than the 9 digits whose divisors factor lists: 1234567890"
std::string why_not_factored(const std::vector<exact::Rational>& coefficients);

// The chain for coefficients that why_not_factored lets through.
Factoring factor_polynomial(const std::vector<exact::Rational>& coefficients);

// The candidates the chain tried and found no root among, dividend by
// dividend: entry k for the k-th division's dividend, those before its
// root; a last entry for the rest where it has degree 3 or more, all that
// were left. Each entry in the order they were tried.
std::vector<std::vector<Candidate>> failed_tries(const Factoring& factoring);

// The factors, each whole, with no common factor and a positive leading
// coefficient, and how often each divides.
struct Factor {
  std::vector<exact::Rational> coefficients;  // highest power first
  int power = 1;
};

// The polynomial as the product constant * x^x_power * factors: first the
// linear factors ax - b (a > 0), by their roots from the largest down, then
// an irreducible quadratic or the rest without a rational root.
struct FactoredForm {
  exact::Rational constant;
  int x_power = 0;
  std::vector<Factor> factors;
};
FactoredForm factored_form(const Factoring& factoring);

// The rational roots, from the largest down, each with how often it is a
// root (0 for x^k among them); the quadratic's others are its own.
struct RationalRoot {
  exact::Rational value;
  int multiplicity = 1;
};
std::vector<RationalRoot> rational_roots(const FactoredForm& form);

}  // namespace synthdiv::division
