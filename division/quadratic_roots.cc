#include "division/quadratic_roots.h"

#include "exact/rational_text.h"

namespace synthdiv::division {

using exact::BigInteger;
using exact::Rational;

QuadraticRoots quadratic_roots(const BigInteger& a, const BigInteger& b, const BigInteger& c) {
  QuadraticRoots roots;
  roots.a = a;
  roots.b = b;
  roots.c = c;
  roots.discriminant = b * b - 4 * a * c;
  roots.split = exact::square_split(boost::multiprecision::abs(roots.discriminant));
  roots.real = Rational(-b, 2 * a);
  roots.spread = Rational(roots.split.outside, 2 * a);
  return roots;
}

std::string radical_text(const BigInteger& outside, const BigInteger& inside, const RadicalSigns& signs) {
  if (inside == 1) return outside.str();
  std::string text = outside == 1 ? "" : outside.str();
  return text + std::string(signs.root_open) + inside.str() + std::string(signs.root_close);
}

std::string imaginary_text(const Rational& coefficient, const BigInteger& inside, const RadicalSigns& signs) {
  std::string magnitude = radical_text(coefficient.numerator(), inside, signs);
  if (!coefficient.is_integer()) magnitude += "/" + coefficient.denominator().str();
  if (magnitude == "1") return "i";
  if (inside == 1 && coefficient.is_integer()) return magnitude + "i";
  return "(" + magnitude + ")i";
}

std::string irrational_roots_text(const QuadraticRoots& roots, const RadicalSigns& signs) {
  const std::string plus_minus(signs.plus_minus);
  if (roots.complex()) {
    const std::string imaginary = imaginary_text(roots.spread, roots.split.inside, signs);
    if (roots.real.sign() == 0) return plus_minus + imaginary;
    return exact::fraction_text(roots.real) + " " + plus_minus + " " + imaginary;
  }
  // Real: both parts over their least common denominator.
  const BigInteger denominator = boost::multiprecision::lcm(roots.real.denominator(), roots.spread.denominator());
  const BigInteger real = roots.real.numerator() * (denominator / roots.real.denominator());
  const BigInteger outside = roots.spread.numerator() * (denominator / roots.spread.denominator());
  const std::string radical = radical_text(outside, roots.split.inside, signs);
  const std::string over = denominator == 1 ? "" : "/" + denominator.str();
  if (real == 0) return plus_minus + radical + over;
  const std::string sum = real.str() + " " + plus_minus + " " + radical;
  return denominator == 1 ? sum : "(" + sum + ")" + over;
}

}  // namespace synthdiv::division
