/*
 * Carries out synthetic division over exact rationals and turns the result into texts. The columns
 * are computed on whole numbers over a common denominator, then the notation is settled for the
 * division as a whole, and division_texts writes every number in that one notation. The form for
 * ax - b runs the form for x - r with b/a and rescales the quotient afterwards.
 */
#include "division/exact_division.h"

#include <algorithm>

#include "exact/rational_text.h"

namespace synthdiv::division {
namespace {

using exact::Notation;
using exact::Rational;

// An empty list passes, so a division without a scale is not pushed into fractions by its empty
// scaled list.
bool all_terminate(const std::vector<Rational>& values) {
  return std::all_of(values.begin(), values.end(), [](const Rational& value) { return exact::terminates(value); });
}

// Decimals only where every number of the division can be one.
void settle_notation(ExactDivision& division) {
  // The change goes one way: a division already in fractions stays so, even if its values would
  // all end as decimals.
  if (division.notation == Notation::kFraction) return;
  const bool decimal = exact::terminates(division.root) && all_terminate(division.coefficients) &&
                       all_terminate(division.products) && all_terminate(division.values) &&
                       all_terminate(division.scaled) && exact::terminates(division.constant) &&
                       (!division.scale || exact::terminates(*division.scale));
  if (!decimal) division.notation = Notation::kFraction;
}

std::vector<TermNumber> term_numbers(const std::vector<Rational>& values, Notation notation) {
  std::vector<TermNumber> numbers;
  for (const Rational& value : values) numbers.push_back(term_number(value, notation));
  return numbers;
}

}  // namespace

ExactDivision divide_exactly(const std::vector<Rational>& coefficients, const Rational& root, Notation notation) {
  ExactDivision division;
  division.coefficients = coefficients;
  division.root = root;
  division.constant = root;
  division.notation = notation;
  // In whole numbers: with the root p/q and the coefficients over their
  // common denominator d, the k-th value times q^k d is a whole number, so
  // each cell is brought to lowest terms once instead of at every step.
  const exact::BigInteger p = root.numerator();
  // Traced for x^3 - 1 with the root 1/3: d is 1 and value runs 1, 1, 1, -26 while q_power runs 1,
  // 3, 9, 27, so the values are 1, 1/3, 1/9 and -26/27.
  const exact::BigInteger q = root.denominator();
  exact::BigInteger d = 1;
  for (const Rational& coefficient : coefficients) d = boost::multiprecision::lcm(d, coefficient.denominator());
  exact::BigInteger value = 0;    // the running value times q^k d
  exact::BigInteger q_power = 1;  // q^k
  for (std::size_t k = 0; k < coefficients.size(); ++k) {
    const Rational& coefficient = coefficients[k];
    // The inner division leaves no remainder, since d is a multiple of each coefficient's
    // denominator.
    const exact::BigInteger whole = coefficient.numerator() * (d / coefficient.denominator());
    const exact::BigInteger product = p * value;  // the product times q^k d
    // The power has to rise before the sum: the product is already over q^k d, and the coefficient
    // must be brought to the same denominator. The first column keeps q^0.
    if (k > 0) q_power *= q;
    value = product + q_power * whole;
    division.products.emplace_back(product, q_power * d);
    division.values.emplace_back(value, q_power * d);
  }
  settle_notation(division);
  return division;
}

ExactDivision divide_exactly(const std::vector<Rational>& coefficients, const Rational& a, const Rational& b,
                             Notation notation) {
  ExactDivision division = divide_exactly(coefficients, b / a, notation);
  division.constant = b;
  if (a != 1) {
    division.scale = a;
    // The loop stops before the last value, because the remainder is not divided by a.
    for (std::size_t k = 0; k + 1 < division.values.size(); ++k) division.scaled.push_back(division.values[k] / a);
  }
  // Settled again because the first call had not seen the scale, the constant or the scaled
  // quotient. Dividing x by 3x - 3 gives the values 1 and 1, which are decimals, but the scaled
  // coefficient 1/3 is not.
  division.notation = notation;
  settle_notation(division);
  return division;
}

TermNumber term_number(const Rational& value, Notation notation) {
  TermNumber number;
  number.zero = value.sign() == 0;
  number.negative = value.sign() < 0;
  // The text carries no sign: it is held in the negative flag, so the writer of a term can put " -
  // " between terms.
  const Rational magnitude = number.negative ? -value : value;
  const bool decimal = notation == Notation::kDecimal;
  number.magnitude = decimal ? exact::decimal_text(magnitude) : exact::fraction_text(magnitude);
  number.exactly_one = magnitude == 1;
  number.grouped = !decimal && !magnitude.is_integer();
  return number;
}

DivisionTexts division_texts(const ExactDivision& division) {
  const Notation notation = division.notation;
  DivisionTexts texts;
  texts.root = term_number(division.root, notation);
  texts.coefficients = term_numbers(division.coefficients, notation);
  texts.products = term_numbers(division.products, notation);
  texts.values = term_numbers(division.values, notation);
  texts.product_overflowed.assign(division.values.size(), false);
  texts.sum_overflowed.assign(division.values.size(), false);
  if (division.scale) {
    texts.scale = term_number(*division.scale, notation);
    texts.scaled = term_numbers(division.scaled, notation);
    // The texts describe the divisor as ax + c, so b changes sign: for 2x - 1, b is 1 and the
    // constant is -1.
    texts.constant = term_number(-division.constant, notation);
    texts.divisor = divisor_text(*texts.scale, texts.constant);
  } else {
    texts.divisor = divisor_text(texts.root);
  }
  return texts;
}

}  // namespace synthdiv::division
