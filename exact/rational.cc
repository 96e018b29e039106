/*
 * Puts a checked front on Boost's rational arithmetic: a zero divisor is caught before Boost sees
 * it, and the error thrown tells a bad fraction from a bad quotient. The binary operators in the
 * header go through the compound ones here, so they share the check.
 */
#include "exact/rational.h"

namespace synthdiv::exact {

Rational::Rational(const BigInteger& numerator, const BigInteger& denominator) {
  if (denominator == 0) throw FatalError{kDivisionByZeroCode, FailingPlace::kFraction};
  // The sign goes on the numerator first: this Boost's fraction refuses a
  // negative denominator instead of moving its sign.
  if (denominator < 0) {
    value_ = Value(-numerator, -denominator);
  } else {
    value_ = Value(numerator, denominator);
  }
}

BigInteger Rational::numerator() const { return boost::multiprecision::numerator(value_); }

BigInteger Rational::denominator() const { return boost::multiprecision::denominator(value_); }

// Looks at the denominator in place, where denominator() would return a number by value.
bool Rational::is_integer() const { return value_.backend().data().denominator() == 1; }

Rational Rational::operator-() const {
  Rational negated;
  negated.value_ = -value_;
  return negated;
}

Rational& Rational::operator+=(const Rational& other) {
  value_ += other.value_;
  return *this;
}

Rational& Rational::operator-=(const Rational& other) {
  value_ -= other.value_;
  return *this;
}

Rational& Rational::operator*=(const Rational& other) {
  value_ *= other.value_;
  return *this;
}

Rational& Rational::operator/=(const Rational& other) {
  // Tested before value_ changes, so the left side keeps its value when this throws.
  if (other.sign() == 0) throw FatalError{kDivisionByZeroCode, FailingPlace::kQuotient};
  value_ /= other.value_;
  return *this;
}

}  // namespace synthdiv::exact
