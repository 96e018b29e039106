#pragma once

#include <optional>
#include <vector>

#include "division/root_candidates.h"
#include "exact/rational.h"

namespace synthdiv::division {

// Tests that rule a candidate p/q out as a root of a polynomial with whole
// coefficients before any division is tried, each exact and each a few
// machine-word operations. Of thousands of candidates they leave few, so
// that the chain divides a few times rather than thousands. None ever
// rules out a root.
//   - Size: every root x has |a_0| / (|a_0| + max |a_i|, i > 0) <= |x| and
//     |x| <= 1 + max |a_i| / |a_n|, i < n (Cauchy's bound, for P and for
//     its reversal x^n P(1/x), whose roots are the roots' reciprocals).
//   - Divisibility: P(x) = (qx - p) R(x) with R whole, so for any whole k,
//     P(k) = (qk - p) R(k): p - kq divides P(k). Two k of 1, -1, 2, -2, 3,
//     -3 where P(k) is not 0 serve.
class RootScreen {
 public:
  explicit RootScreen(const std::vector<exact::Rational>& whole);

  bool may_be_root(const Candidate& candidate) const;

 private:
  // P(k) at a point k that is not a root, in a machine word where it fits.
  struct Point {
    std::int64_t k = 0;
    exact::BigInteger value;
    std::optional<std::int64_t> word;
  };

  std::int64_t leading_ = 1;  // |a_n|
  std::int64_t constant_ = 1;  // |a_0|
  // |a_n| + max |a_i| and |a_0| + max |a_i|, held below 2^62: larger ones
  // bound nothing a 9-digit p or q can reach.
  std::int64_t upper_ = 0;
  std::int64_t lower_ = 0;
  std::vector<Point> points_;
};

// The candidates of a polynomial with whole coefficients (degree 1 or
// more, the ends within kLargestEnd) that the screen leaves, in the order
// they are tried: among them every rational root, for far less than every
// candidate. The chain's way to its roots where there are thousands of
// candidates (root_candidates has them all).
std::vector<Candidate> plausible_roots(const std::vector<exact::Rational>& whole);

}  // namespace synthdiv::division
