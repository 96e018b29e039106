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

// Each of these is nullopt where a coefficient would have, in lowest terms,
// a numerator or denominator of more digits than an exact number keeps
// (exact::kMostDigits), as no number read does either; that bounds the work
// of any text, (2)^99999999 included.

// a + b, or a - b; the degree is the larger one even where the highest
// terms cancel, as every power written keeps its column.
std::optional<ExactPolynomial> sum_of(const ExactPolynomial& a, const ExactPolynomial& b, bool subtract);
// The degrees add; the caller holds them to the screen's first. A product
// is a fraction throughout when any number in either factor was one.
std::optional<ExactPolynomial> product_of(const ExactPolynomial& a, const ExactPolynomial& b);
// base^power. A base with an x takes a power that keeps the degree on the
// screen (the caller checks it first); a constant any power, refused
// before any work where the result would be too long.
std::optional<ExactPolynomial> power_of(const ExactPolynomial& base, std::uint64_t power);

}  // namespace synthdiv::division
