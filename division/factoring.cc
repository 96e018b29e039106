/*
 * Factors a polynomial with rational coefficients by dividing out rational roots. The zeros in
 * front, the power of x and the common factor are taken off first; candidates are then tried on
 * the whole coefficients that remain until a quadratic or less is left, and a quadratic is solved
 * directly. The other functions work from the recorded result: one lists the candidates that
 * failed, one collects the factors, and one reads the roots off them. A caller asks
 * why_not_factored first, since the factoring itself refuses nothing.
 */
#include "division/factoring.h"

#include <algorithm>

#include "division/root_candidates.h"
#include "division/root_screen.h"
#include "exact/rational_text.h"

namespace synthdiv::division {
namespace {

using exact::BigInteger;
using exact::Notation;
using exact::Rational;

// The coefficients without the zeros in front: "0x^3 + x" is x.
std::vector<Rational> without_leading_zeros(const std::vector<Rational>& coefficients) {
  // A polynomial of zeros alone gives an empty list, which why_not_factored relies on.
  auto first = std::find_if(coefficients.begin(), coefficients.end(), [](const Rational& a) { return a.sign() != 0; });
  return {first, coefficients.end()};
}

// The power of x that divides: the zeros at the end.
int zeros_at_end(const std::vector<Rational>& coefficients) {
  int zeros = 0;
  for (auto a = coefficients.rbegin(); a != coefficients.rend() && a->sign() == 0; ++a) ++zeros;
  return zeros;
}

// The rational c with coefficients / c whole, with no common factor and
// the first positive.
Rational common_factor(const std::vector<Rational>& coefficients) {
  // For 2/3 and 4/9 the denominators give 9 and the numerators 2, so the factor is 2/9 and the
  // coefficients become 3 and 2. Starting the gcd at 0 lets the first numerator through unchanged.
  // The list must not be empty, and its first coefficient must not be 0, or the sign would be
  // lost.
  BigInteger denominators = 1;
  BigInteger numerators = 0;
  for (const Rational& a : coefficients) {
    denominators = boost::multiprecision::lcm(denominators, a.denominator());
    numerators = boost::multiprecision::gcd(numerators, a.numerator());
  }
  const Rational factor(numerators, denominators);
  return coefficients.front().sign() < 0 ? -factor : factor;
}

// Meant for whole numbers that fit in 64 bits. It is applied to the end coefficients, which
// why_not_factored limits; those of a quotient divide those of its dividend, so they stay within
// the limit. Middle coefficients have no such bound.
std::int64_t machine_word(const Rational& whole) { return whole.numerator().convert_to<std::int64_t>(); }

// The last running value is the remainder, which is the polynomial's value at the candidate.
bool is_root(const std::vector<Rational>& coefficients, const Candidate& candidate) {
  return divide_exactly(coefficients, candidate.value(), Notation::kFraction).values.back().sign() == 0;
}

// Dividing by qx - p instead of x - p/q keeps the quotient whole: 2x^3 + 3x^2 - 1 by 2x - 1 leaves
// x^2 + 2x + 1, not 2x^2 + 4x + 2. The later steps read numerators alone and depend on this.
RootDivision divide_by(const std::vector<Rational>& coefficients, const Candidate& root) {
  if (root.q == 1) return {root, divide_exactly(coefficients, Rational(root.p), Notation::kFraction)};
  return {root, divide_exactly(coefficients, Rational(root.q), Rational(root.p), Notation::kFraction)};
}

}  // namespace

std::vector<Rational> RootDivision::quotient() const {
  if (division.scale) return division.scaled;
  // The last value is the remainder and is dropped; the scaled list was built without it.
  return {division.values.begin(), division.values.end() - 1};
}

// An empty text means the polynomial can be factored. The zero polynomial has to be ruled out
// first, because the lines below read its first and last coefficients.
std::string why_not_factored(const std::vector<Rational>& coefficients) {
  std::vector<Rational> polynomial = without_leading_zeros(coefficients);
  if (polynomial.empty()) return "the polynomial is 0: every number is a root";
  if (polynomial.size() == 1) return exact::fraction_text(polynomial.front()) + " is a constant: there is nothing to factor";
  polynomial.resize(polynomial.size() - static_cast<std::size_t>(zeros_at_end(polynomial)));
  const Rational factor = common_factor(polynomial);
  // The size is judged after the common factor is taken out: (1/2)x + 1/3 has the factor 1/6 and
  // counts as 3 and 2. The quotient is whole, so its numerator is the entire number.
  const auto too_large = [&](const Rational& a, const char* which) -> std::string {
    const BigInteger whole = boost::multiprecision::abs((a / factor).numerator());
    if (whole <= kLargestEnd) return "";
    return std::string("the ") + which + ", in whole numbers, has more than the 9 digits whose divisors factor lists: " +
           whole.str();
  };
  std::string refusal = too_large(polynomial.front(), "leading coefficient");
  if (refusal.empty()) refusal = too_large(polynomial.back(), "constant term");
  return refusal;
}

// Traced for 2x^5 - 12x^4 + 22x^3 - 12x^2: x_power is 2, the constant is 2 and whole is x^3 - 6x^2
// + 11x - 6. One division by a root leaves a quadratic.
Factoring factor_polynomial(const std::vector<Rational>& coefficients) {
  Factoring factoring;
  factoring.polynomial = without_leading_zeros(coefficients);
  factoring.x_power = zeros_at_end(factoring.polynomial);
  std::vector<Rational> rest(factoring.polynomial.begin(), factoring.polynomial.end() - factoring.x_power);
  factoring.constant = common_factor(rest);
  for (Rational& a : rest) a /= factoring.constant;
  factoring.whole = rest;

  if (rest.size() > 3) {
    // Of thousands of candidates only a handful are worth a division.
    const std::vector<Candidate> candidates = plausible_roots(rest);
    // The index stays put after a hit, so a repeated root is found again in the quotient. A
    // candidate that failed need not come back, since a root of the quotient is also a root of the
    // dividend.
    for (std::size_t next = 0; next < candidates.size() && rest.size() > 3;) {
      const Candidate& candidate = candidates[next];
      // The test on the two end coefficients comes first because it costs far less than an exact
      // division.
      if (!still_candidate(candidate, machine_word(rest.back()), machine_word(rest.front())) ||
          !is_root(rest, candidate)) {
        ++next;
        continue;
      }
      // The division keeps its own copy of the dividend, which failed_tries reads after rest has
      // been replaced.
      factoring.divisions.push_back(divide_by(rest, candidate));
      rest = factoring.divisions.back().quotient();
    }
  }
  if (rest.size() == 3) {
    factoring.quadratic = quadratic_roots(rest[0].numerator(), rest[1].numerator(), rest[2].numerator());
  }
  factoring.rest = std::move(rest);
  return factoring;
}

// Replays the search over the full candidate list, giving one list per division and one more for a
// rest without a rational root. It depends on the roots having been found in the order of that
// list; otherwise a stage would run past its own root.
std::vector<std::vector<Candidate>> failed_tries(const Factoring& factoring) {
  std::vector<std::vector<Candidate>> tries;
  if (factoring.whole.size() <= 3) return tries;
  const std::vector<Candidate> candidates =
      root_candidates(machine_word(factoring.whole.back()), machine_word(factoring.whole.front()));
  std::size_t next = 0;
  for (std::size_t stage = 0; stage <= factoring.divisions.size(); ++stage) {
    const bool last = stage == factoring.divisions.size();
    if (last && !factoring.rest_without_rational_root()) break;
    const std::vector<Rational>& dividend = last ? factoring.rest : factoring.divisions[stage].division.coefficients;
    std::vector<Candidate>& failed = tries.emplace_back();
    for (; next < candidates.size(); ++next) {
      // The index is left on the root, so the next stage begins with it: a double root gives an
      // empty list there, and a root that does not repeat is counted as failed if it is still a
      // candidate.
      if (!last && candidates[next] == factoring.divisions[stage].root) break;
      if (still_candidate(candidates[next], machine_word(dividend.back()), machine_word(dividend.front()))) {
        failed.push_back(candidates[next]);
      }
    }
  }
  return tries;
}

FactoredForm factored_form(const Factoring& factoring) {
  FactoredForm form;
  form.constant = factoring.constant;
  form.x_power = factoring.x_power;
  std::vector<Candidate> roots;
  for (const RootDivision& division : factoring.divisions) roots.push_back(division.root);
  const auto& rest = factoring.rest;
  // A linear rest is its own last factor: 3x + 2 has the root -2/3, held as p = -2 and q = 3.
  if (rest.size() == 2) roots.push_back({machine_word(-rest[1]), machine_word(rest[0])});
  const std::optional<QuadraticRoots>& quadratic = factoring.quadratic;
  if (quadratic && quadratic->rational()) {
    for (const Rational& root : {quadratic->larger(), quadratic->smaller()}) {
      roots.push_back({root.numerator().convert_to<std::int64_t>(), root.denominator().convert_to<std::int64_t>()});
    }
  }
  // Sorting puts equal roots side by side, which the merging below needs, as it compares with the
  // last factor alone.
  std::sort(roots.begin(), roots.end(), [](const Candidate& c, const Candidate& d) { return c.value() > d.value(); });
  for (const Candidate& root : roots) {
    if (!form.factors.empty() && form.factors.back().coefficients == std::vector<Rational>{root.q, -root.p}) {
      ++form.factors.back().power;
    } else {
      form.factors.push_back({{root.q, -root.p}, 1});
    }
  }
  // What has no rational root left goes last, as one factor. A rest of a single coefficient adds
  // none.
  if (rest.size() >= 4 || (quadratic && !quadratic->rational())) form.factors.push_back({rest, 1});
  return form;
}

// The linear factors come with their roots in falling order, and 0 is slipped in before the first
// negative one: x(x - 2)(x + 1) gives 2, 0, -1.
std::vector<RationalRoot> rational_roots(const FactoredForm& form) {
  std::vector<RationalRoot> roots;
  bool zero_placed = form.x_power == 0;
  for (const Factor& factor : form.factors) {
    if (factor.coefficients.size() != 2) continue;
    const Rational root = -factor.coefficients[1] / factor.coefficients[0];
    if (!zero_placed && root < 0) {
      roots.push_back({0, form.x_power});
      zero_placed = true;
    }
    roots.push_back({root, factor.power});
  }
  // Without a negative root the 0 has not been placed yet and belongs at the end.
  if (!zero_placed) roots.push_back({0, form.x_power});
  return roots;
}

}  // namespace synthdiv::division
