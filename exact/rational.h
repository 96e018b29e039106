#pragma once

#include <compare>
#include <concepts>

#include <boost/multiprecision/cpp_int.hpp>

#include "exact/fatal_error.h"

namespace synthdiv::exact {

// Whole numbers of any size. Small ones are kept in the object itself,
// without allocating. Expression templates are off, so every expression is
// a plain value, ready for .str().
using BigInteger = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>,
                                                 boost::multiprecision::et_off>;

// A rational number, exact. It is always in lowest terms with a positive
// denominator, so equal values have equal numerators and denominators and
// 0 has no sign: -0 is 0, 0/7 is 0/1.
class Rational {
 public:
  Rational() = default;  // 0
  // Any built-in whole number, std::int64_t and the rest.
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  Rational(T whole) : value_(whole) {}  // NOLINT: converts implicitly, so that `x * 2` and `x == 0` read as written
  explicit Rational(const BigInteger& whole) : value_(whole) {}
  // numerator/denominator in any terms and signs; a denominator of 0
  // stops the program (FatalError, FailingPlace::kFraction).
  Rational(const BigInteger& numerator, const BigInteger& denominator);

  // A binary fraction is not what an exact number should start from by
  // accident: 0.1 as a double is not 1/10.
  template <std::floating_point T>
  Rational(T) = delete;

  BigInteger numerator() const;    // carries the sign
  BigInteger denominator() const;  // at least 1
  int sign() const { return value_.sign(); }  // -1, 0 or 1
  bool is_integer() const;

  Rational operator-() const;
  Rational& operator+=(const Rational& other);
  Rational& operator-=(const Rational& other);
  Rational& operator*=(const Rational& other);
  // Dividing by 0 stops the program (FatalError, FailingPlace::kQuotient).
  Rational& operator/=(const Rational& other);

  friend Rational operator+(Rational a, const Rational& b) { return a += b; }
  friend Rational operator-(Rational a, const Rational& b) { return a -= b; }
  friend Rational operator*(Rational a, const Rational& b) { return a *= b; }
  friend Rational operator/(Rational a, const Rational& b) { return a /= b; }

  friend bool operator==(const Rational& a, const Rational& b) { return a.value_ == b.value_; }
  friend std::strong_ordering operator<=>(const Rational& a, const Rational& b) {
    return a.value_.compare(b.value_) <=> 0;
  }

 private:
  using Value = boost::multiprecision::number<boost::multiprecision::cpp_rational_backend,
                                              boost::multiprecision::et_off>;
  Value value_;
};

}  // namespace synthdiv::exact
