/*
 * Solves a quadratic exactly and writes its roots as text. The solver keeps the real part and the
 * coefficient of the radical as separate fractions, with the sign of the discriminant telling real
 * from complex. The writers build on one another, from quotient and radical up to the whole pair
 * of roots, and take their signs from a RadicalSigns, so one set of rules serves UTF-8, ASCII and
 * stacked output.
 */
#include "division/quadratic_roots.h"

#include "exact/rational_text.h"

namespace synthdiv::division {

using exact::BigInteger;
using exact::Rational;

// Needs a > 0: zero would put 0 in both denominators, and a negative a would make the spread
// negative and swap larger() and smaller(). For 1, -2, -11, D is 48 = 4^2 * 3, so real is 1 and
// spread is 4/2 = 2.
QuadraticRoots quadratic_roots(const BigInteger& a, const BigInteger& b, const BigInteger& c) {
  QuadraticRoots roots;
  roots.a = a;
  roots.b = b;
  roots.c = c;
  roots.discriminant = b * b - 4 * a * c;
  // The split works on |D|; the sign stays in `discriminant`, which complex() reads.
  roots.split = exact::square_split(boost::multiprecision::abs(roots.discriminant));
  roots.real = Rational(-b, 2 * a);
  roots.spread = Rational(roots.split.outside, 2 * a);
  return roots;
}

std::string quotient_text(std::string_view numerator, bool compound, std::string_view denominator,
                          const RadicalSigns& signs, bool compound_denominator) {
  if (signs.stacked) return "\\frac{" + std::string(numerator) + "}{" + std::string(denominator) + "}";
  const auto part = [](std::string_view text, bool in_parentheses) {
    return in_parentheses ? "(" + std::string(text) + ")" : std::string(text);
  };
  return part(numerator, compound) + "/" + part(denominator, compound_denominator);
}

// The minus is taken out first, so that stacked output has it before the fraction and not inside
// the numerator.
std::string rational_text(const Rational& value, const RadicalSigns& signs) {
  if (value.is_integer() || !signs.stacked) return exact::fraction_text(value);
  const BigInteger numerator = value.numerator();
  return (numerator < 0 ? "-" : "") +
         quotient_text(BigInteger(boost::multiprecision::abs(numerator)).str(), false, value.denominator().str(), signs);
}

// The test for a root of 1 comes first, so that 1 and 1 give "1" and not an empty text.
std::string radical_text(const BigInteger& outside, const BigInteger& inside, const RadicalSigns& signs) {
  if (inside == 1) return outside.str();
  std::string text = outside == 1 ? "" : outside.str();
  return text + std::string(signs.root_open) + inside.str() + std::string(signs.root_close);
}

// Only the numerator joins the radical: 1/2 with 3 inside becomes "√3", then "√3/2", then
// "(√3/2)i".
std::string imaginary_text(const Rational& coefficient, const BigInteger& inside, const RadicalSigns& signs) {
  std::string magnitude = radical_text(coefficient.numerator(), inside, signs);
  if (!coefficient.is_integer()) magnitude = quotient_text(magnitude, false, coefficient.denominator().str(), signs);
  if (magnitude == "1") return "i";
  if (signs.stacked || (inside == 1 && coefficient.is_integer())) return magnitude + "i";
  return "(" + magnitude + ")i";
}

// Meant for roots where rational() is false. A real part of 0 is left out, along with the spaces
// around the sign.
std::string irrational_roots_text(const QuadraticRoots& roots, const RadicalSigns& signs) {
  const std::string plus_minus(signs.plus_minus);
  if (roots.complex()) {
    const std::string imaginary = imaginary_text(roots.spread, roots.split.inside, signs);
    if (roots.real.sign() == 0) return plus_minus + imaginary;
    return rational_text(roots.real, signs) + " " + plus_minus + " " + imaginary;
  }
  // Real: both parts over their least common denominator.
  const BigInteger denominator = boost::multiprecision::lcm(roots.real.denominator(), roots.spread.denominator());
  // Both numerators are scaled to the common denominator. For 2x^2 + 4x + 1, real is -1 and spread
  // 1/2 with 2 inside, so -1 becomes -2 and the text is "(-2 ± √2)/2".
  const BigInteger real = roots.real.numerator() * (denominator / roots.real.denominator());
  const BigInteger outside = roots.spread.numerator() * (denominator / roots.spread.denominator());
  const std::string radical = radical_text(outside, roots.split.inside, signs);
  // A radical alone is one term and needs no parentheses over the denominator; the sum below does.
  if (real == 0) return plus_minus + (denominator == 1 ? radical : quotient_text(radical, false, denominator.str(), signs));
  const std::string sum = real.str() + " " + plus_minus + " " + radical;
  return denominator == 1 ? sum : quotient_text(sum, true, denominator.str(), signs);
}

}  // namespace synthdiv::division
