/*
 * Sifts the candidates for a polynomial's roots with integer tests. The constructor reads the
 * coefficients from the highest power down and prepares two size bounds and up to two nonzero
 * values P(k). may_be_root then only reads these, so plausible_roots builds one screen, runs the
 * whole candidate set through it and sorts what is left.
 */
#include "division/root_screen.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace synthdiv::division {
namespace {

using exact::BigInteger;
using exact::Rational;

__extension__ using Wide = __int128;

constexpr std::int64_t kHeld = std::int64_t{1} << 62;

// Cutting at 2^62, about 4.6 * 10^18, cannot cost a root: p * leading_ and constant_ * q stay
// below 10^18, so a bound held there rejects nothing.
std::int64_t held(const BigInteger& value) { return value >= kHeld ? kHeld : value.convert_to<std::int64_t>(); }

BigInteger value_at(const std::vector<Rational>& whole, std::int64_t k) {
  BigInteger value = 0;
  for (const Rational& a : whole) value = value * k + a.numerator();
  return value;
}

}  // namespace

RootScreen::RootScreen(const std::vector<Rational>& whole) {
  BigInteger largest_but_leading = 0;
  BigInteger largest_but_constant = 0;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    const BigInteger size = boost::multiprecision::abs(whole[i].numerator());
    if (i > 0) largest_but_leading = std::max(largest_but_leading, size);
    if (i + 1 < whole.size()) largest_but_constant = std::max(largest_but_constant, size);
  }
  leading_ = std::llabs(whole.front().numerator().convert_to<std::int64_t>());
  constant_ = std::llabs(whole.back().numerator().convert_to<std::int64_t>());
  upper_ = held(leading_ + largest_but_leading);
  lower_ = held(constant_ + largest_but_constant);
  for (const std::int64_t k : {1, -1, 2, -2, 3, -3}) {
    if (points_.size() == 2) break;
    Point point{k, value_at(whole, k), std::nullopt};
    // Every number divides 0, so such a point would test nothing, and may_be_root would reject k
    // itself although it is a root. For x^2 - 3x + 2 the points 1 and 2 are passed over, leaving
    // P(-1) = 6 and P(-2) = 12.
    if (point.value == 0) continue;
    // The lowest 64-bit value fails this test and stays a BigInteger, so a word % -1 cannot
    // overflow.
    if (boost::multiprecision::abs(point.value) <= std::numeric_limits<std::int64_t>::max()) {
      point.word = point.value.convert_to<std::int64_t>();
    }
    points_.push_back(std::move(point));
  }
}

bool RootScreen::may_be_root(const Candidate& c) const {
  // |p|/q against the bounds, cross-multiplied: each product below 2^93.
  const Wide p = std::llabs(c.p);
  if (p * leading_ > static_cast<Wide>(upper_) * c.q) return false;
  if (p * lower_ < static_cast<Wide>(constant_) * c.q) return false;
  for (const Point& point : points_) {
    const std::int64_t divisor = c.p - point.k * c.q;
    if (divisor == 0) return false;  // the candidate is k, which is not a root
    if (point.word ? *point.word % divisor != 0 : point.value % divisor != 0) return false;
  }
  return true;
}

std::vector<Candidate> plausible_roots(const std::vector<Rational>& whole) {
  const RootScreen screen(whole);
  std::vector<Candidate> candidates = candidate_set(whole.back().numerator().convert_to<std::int64_t>(),
                                                    whole.front().numerator().convert_to<std::int64_t>());
  std::erase_if(candidates, [&screen](const Candidate& c) { return !screen.may_be_root(c); });
  std::sort(candidates.begin(), candidates.end(), tried_before);
  return candidates;
}

}  // namespace synthdiv::division
