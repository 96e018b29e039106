#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "exact/number_reading.h"

namespace synthdiv::division {

// A polynomial worked out exactly while a text with brackets is read: its
// coefficients from the constant up, so that the degree is size() - 1 and
// the powers a product adds line up. Each is a fraction in notation when
// any number written as a fraction went into it.
using ExactPolynomial = std::vector<exact::WrittenNumber>;

ExactPolynomial constant_polynomial(const exact::WrittenNumber& number);
ExactPolynomial polynomial_x();

// What working out one text may cost. Each exact step is counted as the
// square of the size of the numbers it takes, as the lowest terms of its
// result cost about that, so that no text takes long however it is made:
// a few hundred steps on numbers of thousands of digits, or hundreds of
// thousands on small ones.
class ExactWork {
 public:
  // Counts a step on a and b; false once the work is spent.
  bool step(const exact::Rational& a, const exact::Rational& b);
  // The same for a step on numbers of `words` 64-bit words in all.
  bool step(std::uint64_t words);
  bool spent() const { return left_ == 0; }

 private:
  std::uint64_t left_ = std::uint64_t{1} << 23;
};

// Each of these is nullopt where the work is spent (work.spent() says so)
// or where a coefficient would have, in lowest terms, a numerator or
// denominator of more digits than an exact number keeps
// (exact::kMostDigits), as no number read does either.

// a + b, or a - b; the degree is the larger one even where the highest
// terms cancel, as every power written keeps its column.
std::optional<ExactPolynomial> sum_of(const ExactPolynomial& a, const ExactPolynomial& b, bool subtract,
                                      ExactWork& work);
// The degrees add; the caller holds them to the screen's first. A product
// is a fraction throughout when any number in either factor was one.
std::optional<ExactPolynomial> product_of(const ExactPolynomial& a, const ExactPolynomial& b, ExactWork& work);
// base^power. A base with an x takes a power that keeps the degree on the
// screen (the caller checks it first); a constant any power, refused
// before any work where the result would be too long, so (2)^99999999
// costs nothing.
std::optional<ExactPolynomial> power_of(const ExactPolynomial& base, std::uint64_t power, ExactWork& work);

}  // namespace synthdiv::division
