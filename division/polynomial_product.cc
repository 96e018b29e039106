/*
 * Adds, multiplies and raises polynomials with exact coefficients while keeping time and number
 * length bounded. Operations charge the caller's ExactWork before the costly arithmetic and give
 * up once it is spent; finished results then pass through if_it_fits. One budget handed from call
 * to call therefore limits them all together.
 */
#include "division/polynomial_product.h"

#include <algorithm>

namespace synthdiv::division {
namespace {

using exact::BigInteger;
using exact::Notation;
using exact::Rational;
using exact::WrittenNumber;

// Below 10^kMostDigits means at most kMostDigits digits. The bound is computed once, on the first
// call.
bool fits(const BigInteger& whole) {
  static const BigInteger kBound = boost::multiprecision::pow(BigInteger(10), exact::kMostDigits);
  return boost::multiprecision::abs(whole) < kBound;
}

bool fits(const ExactPolynomial& polynomial) {
  return std::all_of(polynomial.begin(), polynomial.end(), [](const WrittenNumber& number) {
    return fits(number.value.numerator()) && fits(number.value.denominator());
  });
}

std::optional<ExactPolynomial> if_it_fits(ExactPolynomial polynomial) {
  if (!fits(polynomial)) return std::nullopt;
  return polynomial;
}

// Goes by how a number was written, not by its value: a whole value in fraction notation counts.
bool any_fraction(const ExactPolynomial& polynomial) {
  return std::any_of(polynomial.begin(), polynomial.end(),
                     [](const WrittenNumber& number) { return number.notation == Notation::kFraction; });
}

// The size of a number in bits, numerator and denominator, and in 64-bit
// words.
std::uint64_t bits(const Rational& value) {
  const auto bits_of = [](const BigInteger& whole) -> std::uint64_t {
    return whole == 0 ? 0 : boost::multiprecision::msb(boost::multiprecision::abs(whole)) + 1;
  };
  return bits_of(value.numerator()) + bits_of(value.denominator());
}
std::uint64_t words(const Rational& value) { return bits(value) / 64 + 1; }

}  // namespace

bool ExactWork::step(const Rational& a, const Rational& b) { return step(words(a) + words(b)); }

bool ExactWork::step(std::uint64_t words) {
  // The min keeps the unsigned budget from wrapping below 0. A step on 3 and 5 takes one word
  // each, so it costs 2 * 2 = 4. The step that uses up the last of the budget already returns
  // false.
  left_ -= std::min(left_, words * words);
  return left_ > 0;
}

ExactPolynomial constant_polynomial(const WrittenNumber& number) { return {{number.value, number.notation, ""}}; }

ExactPolynomial polynomial_x() { return {{0, Notation::kDecimal, ""}, {1, Notation::kDecimal, ""}}; }

std::optional<ExactPolynomial> sum_of(const ExactPolynomial& a, const ExactPolynomial& b, bool subtract,
                                      ExactWork& work) {
  ExactPolynomial sum = a;
  // Padding to the longer length lets the loop run over b alone; powers that only a has stay as
  // copied.
  sum.resize(std::max(a.size(), b.size()));
  for (std::size_t k = 0; k < b.size(); ++k) {
    if (!work.step(sum[k].value, b[k].value)) return std::nullopt;
    sum[k].value += subtract ? -b[k].value : b[k].value;
    if (b[k].notation == Notation::kFraction) sum[k].notation = Notation::kFraction;
  }
  return if_it_fits(std::move(sum));
}

std::optional<ExactPolynomial> product_of(const ExactPolynomial& a, const ExactPolynomial& b, ExactWork& work) {
  const Notation notation = any_fraction(a) || any_fraction(b) ? Notation::kFraction : Notation::kDecimal;
  // Neither factor may be empty, or the size would be wrong. The product of x^i and x^j lands at
  // index i + j, so sizes 2 and 2 give 3.
  ExactPolynomial product(a.size() + b.size() - 1, WrittenNumber{0, notation, ""});
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < b.size(); ++j) {
      // Zero coefficients cost no work, which keeps sparse factors cheap.
      if (a[i].value == 0 || b[j].value == 0) continue;
      if (!work.step(a[i].value, b[j].value)) return std::nullopt;
      product[i + j].value += a[i].value * b[j].value;
    }
  }
  return if_it_fits(std::move(product));
}

std::optional<ExactPolynomial> power_of(const ExactPolynomial& base, std::uint64_t power, ExactWork& work) {
  // Decided by length, not value: a base whose higher terms have cancelled to 0 still goes this
  // way. The loop makes one product per power and relies on the caller's limit on the degree.
  if (base.size() > 1) {
    ExactPolynomial result = constant_polynomial({1, Notation::kDecimal, ""});
    for (std::uint64_t k = 0; k < power; ++k) {
      auto next = product_of(result, base, work);
      if (!next) return std::nullopt;
      result = std::move(*next);
    }
    // x^0 and (x + 1/2)^0 are 1, but the fraction went into it.
    if (any_fraction(base)) result[0].notation = Notation::kFraction;
    return result;
  }
  const Rational& value = base[0].value;
  // Tested before the value, so 0^0 gives 1. The values 0, 1 and -1 are settled here because their
  // powers never grow, whatever the exponent, and because msb below needs a nonzero number.
  if (power == 0) return constant_polynomial({1, base[0].notation, ""});
  if (value == 0 || value == 1) return base;
  if (value == -1) return constant_polynomial({power % 2 == 0 ? 1 : -1, base[0].notation, ""});
  // |n|^p >= 2^(msb(n) p), and 2^33221 > 10^10000: a power past the bound
  // by that alone is refused before it is taken.
  constexpr std::uint64_t kBoundBits = exact::kMostDigits * 3322ULL / 1000 + 1;
  const auto surely_too_long = [power](const BigInteger& whole) {
    const std::uint64_t bits = boost::multiprecision::msb(boost::multiprecision::abs(whole));
    // A part equal to 1 has msb 0 and never grows, so it is passed over, which also avoids
    // dividing by 0. The division rounds up: with a bound of 33221 bits, 2 is refused from the
    // power 33221 and 10, whose msb is 3, from 11074.
    return bits != 0 && power >= (kBoundBits + bits - 1) / bits;
  };
  if (surely_too_long(value.numerator()) || surely_too_long(value.denominator())) return std::nullopt;
  // Squarings that double in size cost about as much as the last one, a
  // step on the result's size.
  const auto exponent = static_cast<unsigned>(power);
  // One part is at least 2 here, so the power is below kBoundBits and the cast above loses
  // nothing. For (3/2)^1000 the 4 bits make 4000 / 64 + 1 = 63 words.
  if (!work.step(bits(value) * power / 64 + 1)) return std::nullopt;
  // Lowest terms stay lowest: no power of the numerator shares a factor
  // with one of the denominator.
  const Rational result(boost::multiprecision::pow(value.numerator(), exponent),
                        boost::multiprecision::pow(value.denominator(), exponent));
  // The estimate by msb lets some results through that are slightly too long; this check refuses
  // them.
  return if_it_fits(constant_polynomial({result, base[0].notation, ""}));
}

}  // namespace synthdiv::division
