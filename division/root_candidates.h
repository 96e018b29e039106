#pragma once

#include <cstdint>
#include <vector>

#include "exact/rational.h"

namespace synthdiv::division {

// A candidate rational root p/q, in lowest terms with q > 0. The numbers
// it comes from have at most 9 digits, so p and q fit in machine words,
// and so do the products of two of them.
struct Candidate {
  std::int64_t p = 0;
  std::int64_t q = 1;

  exact::Rational value() const { return exact::Rational(exact::BigInteger(p), exact::BigInteger(q)); }
  friend bool operator==(const Candidate&, const Candidate&) = default;
};

// The largest leading coefficient and constant term, in whole numbers,
// whose divisors are listed: 9 digits. Their divisors are found by trial
// division in a moment, and there are at most a few tens of thousands of
// candidates.
inline constexpr std::int64_t kLargestEnd = 999'999'999;

// The order the candidates are tried in: whole numbers before fractions,
// smaller before larger, + before -.
//   1, -1, 2, -2, 3, -3, 6, -6, 1/2, -1/2, 3/2, -3/2
bool tried_before(const Candidate& c, const Candidate& d);

// The positive divisors of n, 1 <= n <= kLargestEnd, from 1 up.
std::vector<std::int64_t> divisors(std::int64_t n);

// The rational root theorem's candidates for a polynomial with whole
// coefficients, its constant term and leading coefficient given (neither
// 0, each at most kLargestEnd in size): every ±p/q in lowest terms with p
// dividing the constant term and q the leading coefficient, each once, in
// no particular order.
std::vector<Candidate> candidate_set(std::int64_t constant, std::int64_t leading);

// The same, in the order they are tried.
std::vector<Candidate> root_candidates(std::int64_t constant, std::int64_t leading);

// Whether a candidate is still one for a polynomial with these ends (a
// quotient of the one it came from): p divides the constant term and q the
// leading coefficient.
bool still_candidate(const Candidate& candidate, std::int64_t constant, std::int64_t leading);

}  // namespace synthdiv::division
