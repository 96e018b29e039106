#include "division/root_candidates.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace synthdiv::division {
namespace {

struct PrimePower {
  std::int64_t prime;
  int exponent;
};

// n >= 1 by trial division: its primes are below 31623 or one prime over.
std::vector<PrimePower> prime_factors(std::int64_t n) {
  std::vector<PrimePower> factors;
  for (std::int64_t p = 2; p * p <= n; p += p == 2 ? 1 : 2) {
    if (n % p != 0) continue;
    PrimePower power{p, 0};
    while (n % p == 0) {
      n /= p;
      ++power.exponent;
    }
    factors.push_back(power);
  }
  if (n > 1) factors.push_back({n, 1});
  return factors;
}

int exponent_of(const std::vector<PrimePower>& factors, std::int64_t prime) {
  for (const PrimePower& power : factors) {
    if (power.prime == prime) return power.exponent;
  }
  return 0;
}

}  // namespace

bool tried_before(const Candidate& c, const Candidate& d) {
  const bool c_whole = c.q == 1;
  const bool d_whole = d.q == 1;
  if (c_whole != d_whole) return c_whole;
  // |c| < |d| as |p_c| q_d < |p_d| q_c: each factor below 10^9.
  const std::int64_t left = std::llabs(c.p) * d.q;
  const std::int64_t right = std::llabs(d.p) * c.q;
  if (left != right) return left < right;
  return c.p > d.p;
}

std::vector<std::int64_t> divisors(std::int64_t n) {
  std::vector<std::int64_t> found{1};
  for (const PrimePower& power : prime_factors(n)) {
    const std::size_t before = found.size();
    std::int64_t multiple = 1;
    for (int e = 1; e <= power.exponent; ++e) {
      multiple *= power.prime;
      for (std::size_t k = 0; k < before; ++k) found.push_back(found[k] * multiple);
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

std::vector<Candidate> candidate_set(std::int64_t constant, std::int64_t leading) {
  // In lowest terms each prime goes wholly to p or to q, or to neither: a
  // prime's choices are its powers in the constant term for p, or those in
  // the leading coefficient for q. Each pair comes out once, with no gcd
  // to take.
  const std::vector<PrimePower> of_constant = prime_factors(std::llabs(constant));
  const std::vector<PrimePower> of_leading = prime_factors(std::llabs(leading));
  std::vector<PrimePower> primes = of_constant;
  for (const PrimePower& power : of_leading) {
    if (exponent_of(of_constant, power.prime) == 0) primes.push_back({power.prime, 0});
  }
  std::vector<Candidate> found{{1, 1}};
  for (const PrimePower& power : primes) {
    const int in_constant = exponent_of(of_constant, power.prime);
    const int in_leading = exponent_of(of_leading, power.prime);
    const std::size_t before = found.size();
    std::int64_t multiple = 1;
    for (int e = 1; e <= std::max(in_constant, in_leading); ++e) {
      multiple *= power.prime;
      for (std::size_t k = 0; k < before; ++k) {
        if (e <= in_constant) found.push_back({found[k].p * multiple, found[k].q});
        if (e <= in_leading) found.push_back({found[k].p, found[k].q * multiple});
      }
    }
  }
  const std::size_t positive = found.size();
  found.reserve(2 * positive);
  for (std::size_t k = 0; k < positive; ++k) found.push_back({-found[k].p, found[k].q});
  return found;
}

std::vector<Candidate> root_candidates(std::int64_t constant, std::int64_t leading) {
  std::vector<Candidate> candidates = candidate_set(constant, leading);
  std::sort(candidates.begin(), candidates.end(), tried_before);
  return candidates;
}

bool still_candidate(const Candidate& candidate, std::int64_t constant, std::int64_t leading) {
  return constant % candidate.p == 0 && leading % candidate.q == 0;
}

}  // namespace synthdiv::division
