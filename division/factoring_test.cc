#include "division/factoring.h"

#include <gtest/gtest.h>

#include <random>

#include "division/factoring_text.h"
#include "division/polynomial_reading.h"
#include "exact/radical.h"

namespace synthdiv::division {
namespace {

using exact::Rational;

std::vector<Rational> read(std::string_view text) {
  const PolynomialReading reading = read_polynomial(text);
  EXPECT_EQ(reading.error, "") << text;
  std::vector<Rational> coefficients;
  for (const exact::WrittenNumber& number : reading.written) coefficients.push_back(number.value);
  return coefficients;
}

std::vector<Rational> times(const std::vector<Rational>& a, const std::vector<Rational>& b) {
  std::vector<Rational> product(a.size() + b.size() - 1);
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < b.size(); ++j) product[i + j] += a[i] * b[j];
  }
  return product;
}

TEST(Factoring, HandWorkedFactorizations) {
  struct Row {
    const char* polynomial;
    const char* factored;
    const char* roots;
  };
  for (const Row& row : {
           Row{"2x^3 - 3x^2 - 11x + 6", "(x - 3)(2x - 1)(x + 2)", "3, 1/2, -2"},
           // Repeated roots, each tried again on the quotient.
           Row{"x^5 - x^4 - 2x^3 + 2x^2 + x - 1", "(x - 1)^3(x + 1)^2", "1 (multiplicity 3), -1 (multiplicity 2)"},
           Row{"x^4 - 5x^2 + 4", "(x - 2)(x - 1)(x + 1)(x + 2)", "2, 1, -1, -2"},
           Row{"x^3 - 6x^2 + 12x - 8", "(x - 2)^3", "2 (multiplicity 3)"},
           // Fractional roots: the leading coefficient folded into the factors.
           Row{"6x^3 - 11x^2 + 6x - 1", "(x - 1)(2x - 1)(3x - 1)", "1, 1/2, 1/3"},
           Row{"4x^4 - 4x^3 + x^2", "x^2(2x - 1)^2", "1/2 (multiplicity 2), 0 (multiplicity 2)"},
           // A common factor and a power of x come out first.
           Row{"2x^5 - 4x^4 + 2x^3", "2x^3(x - 1)^2", "1 (multiplicity 2), 0 (multiplicity 3)"},
           Row{"-x^3 + x", "-x(x - 1)(x + 1)", "1, 0, -1"},
           Row{"1/2x^2 - 1/8", "(1/8)(2x - 1)(2x + 1)", "1/2, -1/2"},
           Row{"0.5x^2 - 0.5", "(1/2)(x - 1)(x + 1)", "1, -1"},
           Row{"-2/3x - 4", "-(2/3)(x + 6)", "-6"},
           Row{"3x^2", "3x^2", "0 (multiplicity 2)"},
           Row{"0x^3 + 2x - 1", "2x - 1", "1/2"},
           // Quadratics left without rational roots stay factors.
           Row{"x^3 - x^2 - x - 2", "(x - 2)(x^2 + x + 1)", "2, -1/2 ± (√3/2)i"},
           Row{"x^3 - 3x^2 + x", "x(x^2 - 3x + 1)", "0, (3 ± √5)/2"},
           Row{"x^2 - 2x - 11", "x^2 - 2x - 11", "1 ± 2√3"},
           Row{"x^4 - 2x^3 - x^2 - 4x - 6", "(x - 3)(x + 1)(x^2 + 2)", "3, -1, ±(√2)i"},
           // No rational root: a cubic has no factor then; a quartic may, and is left.
           Row{"x^3 - 2", "x^3 - 2", "the 3 roots of x^3 - 2, none of them rational"},
           Row{"x^4 - 10x^2 + 1", "x^4 - 10x^2 + 1", "the 4 roots of x^4 - 10x^2 + 1, none of them rational"},
           Row{"x^7 - x", "x(x - 1)(x + 1)(x^4 + x^2 + 1)",
               "1, 0, -1, and the 4 roots of x^4 + x^2 + 1, none of them rational"},
           // The largest numbers a field of 7 characters holds.
           Row{"9999999x^3 - 9999999", "9999999(x - 1)(x^2 + x + 1)", "1, -1/2 ± (√3/2)i"},
           Row{"9999999x^2 - 3333336x + 1", "(3x - 1)(3333333x - 1)", "1/3, 1/3333333"},
           Row{"9999999x^2 - 1", "9999999x^2 - 1", "±√1111111/3333333"},
           Row{"-999999x^3 + 999999x^2 + 999999x - 999999", "-999999(x - 1)^2(x + 1)", "1 (multiplicity 2), -1"},
       }) {
    const Factoring factoring = factor_polynomial(read(row.polynomial));
    const FactoredForm form = factored_form(factoring);
    EXPECT_EQ(factored_text(form), row.factored) << row.polynomial;
    EXPECT_EQ(roots_text(factoring, form, kUtf8Signs), row.roots) << row.polynomial;
  }
}

TEST(Factoring, WhatIsNotFactoredAndWhy) {
  struct Row {
    const char* polynomial;
    const char* refusal;
  };
  for (const Row& row : {
           Row{"0 0 0", "the polynomial is 0: every number is a root"},
           Row{"0x^2 + 5", "5 is a constant: there is nothing to factor"},
           Row{"-1/2", "-1/2 is a constant: there is nothing to factor"},
           Row{"1 0 1000000000", "the constant term, in whole numbers, has more than the 9 digits whose divisors factor "
                                 "lists: 1000000000"},
           Row{"3/7 0 1/999999999", "the leading coefficient, in whole numbers, has more than the 9 digits whose "
                                    "divisors factor lists: 2999999997"},
           Row{"1/999999 0 1/1000", ""},  // 1000x^2 + 999999 over 999999000
           Row{"999999999x^7 - 999999999", ""},
       }) {
    EXPECT_EQ(why_not_factored(read(row.polynomial)), row.refusal) << row.polynomial;
  }
}

// The printed factored form read back: each group in parentheses and each
// text between them is a polynomial divide reads, "^n" after a group its
// power, a lone "-" is -1.
std::vector<Rational> product_of(const std::string& text) {
  std::vector<Rational> product{1};
  std::vector<Rational> last{1};
  for (std::size_t at = 0; at < text.size();) {
    if (text[at] == '(') {
      const std::size_t close = text.find(')', at);
      last = read(text.substr(at + 1, close - at - 1));
      product = times(product, last);
      at = close + 1;
    } else if (text[at] == '^' && at > 0 && text[at - 1] == ')') {
      std::size_t end = at + 1;
      while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
      for (int k = std::stoi(text.substr(at + 1, end - at - 1)); k > 1; --k) product = times(product, last);
      at = end;
    } else {
      const std::size_t end = std::min(text.find('(', at), text.size());
      const std::string outside = text.substr(at, end - at);
      product = times(product, outside == "-" ? std::vector<Rational>{-1} : read(outside));
      at = end;
    }
  }
  return product;
}

// Random polynomials made from random rational roots, a random quadratic,
// a power of x and a rational constant: the factors printed multiply back
// to the polynomial exactly, every root comes out as often as it was put
// in, and the chain finds its roots in the order the plain rule does (the
// first candidate, in order, that divides, over and over).
TEST(Factoring, TheFactorsPrintedMultiplyBackToThePolynomial) {
  std::mt19937_64 engine(20260104);
  const auto pick = [&engine](int lowest, int highest) { return std::uniform_int_distribution<int>(lowest, highest)(engine); };
  for (int round = 0; round < 400; ++round) {
    const int x_power = pick(0, 2);
    std::vector<Rational> polynomial{Rational(pick(-30, 30) | 1) / Rational(pick(1, 12))};
    int rational_roots_put_in = x_power;
    const int linear = pick(0, 5);
    for (int k = 0; k < linear; ++k) polynomial = times(polynomial, {pick(1, 6), pick(-9, 9) | 1});
    rational_roots_put_in += linear;
    if (linear + x_power < 6 && pick(0, 1)) {
      const int a = pick(1, 5), b = pick(-9, 9), c = pick(-9, 9) | 1;
      polynomial = times(polynomial, {a, b, c});
      exact::BigInteger root;
      if (b * b - 4 * a * c >= 0 && exact::is_square(b * b - 4 * a * c, root)) rational_roots_put_in += 2;
    }
    for (int k = 0; k < x_power; ++k) polynomial.push_back(0);
    if (polynomial.size() < 2) continue;

    const Factoring factoring = factor_polynomial(polynomial);
    const FactoredForm form = factored_form(factoring);
    const std::string printed = factored_text(form);
    EXPECT_EQ(product_of(printed), polynomial) << printed;
    int rational_roots_found = 0;
    for (const RationalRoot& root : rational_roots(form)) rational_roots_found += root.multiplicity;
    EXPECT_EQ(rational_roots_found, rational_roots_put_in) << printed;

    std::vector<Rational> dividend = factoring.whole;
    std::size_t found = 0;
    if (dividend.size() <= 3) continue;
    for (const Candidate& c : root_candidates(dividend.back().numerator().convert_to<std::int64_t>(),
                                              dividend.front().numerator().convert_to<std::int64_t>())) {
      for (;;) {
        Rational value = 0;
        for (const Rational& a : dividend) value = value * c.value() + a;
        if (dividend.size() <= 3 || value != 0) break;
        ASSERT_LT(found, factoring.divisions.size()) << printed;
        EXPECT_EQ(factoring.divisions[found].root, c) << printed;
        dividend = factoring.divisions[found++].quotient();
      }
    }
    EXPECT_EQ(found, factoring.divisions.size()) << printed;
  }
}

}  // namespace
}  // namespace synthdiv::division
