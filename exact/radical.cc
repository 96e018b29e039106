#include "exact/radical.h"

#include <cstdint>
#include <limits>
#include <type_traits>

namespace synthdiv::exact {
namespace {

// Past this a trial division takes longer than anyone waits for one root.
constexpr std::uint64_t kLargestTrialPrime = 1'000'000;

// Takes the square factors of the primes up to a bound out of `rest`, into
// `split`: each p^2 goes outside as p, a p left over goes inside. Stops
// once p^3 passes what is left, since then it holds at most two primes,
// both larger than any tried. Whole numbers of either width, so that a
// number that fits in 64 bits is divided in machine words.
// 2, 3, then 6k - 1 and 6k + 1: every prime, and a few composites, which
// divide nothing by the time they come.
std::uint64_t next_trial(std::uint64_t p) {
  if (p < 5) return p == 2 ? 3 : 5;
  return p % 6 == 5 ? p + 2 : p + 4;
}

template <class Whole>
void take_small_squares(Whole& rest, SquareSplit& split, std::uint64_t& next) {
  const auto try_prime = [&](std::uint64_t p) {
    const Whole prime(p);
    while (rest % (prime * prime) == 0) {
      rest /= prime * prime;
      split.outside *= p;
    }
    if (rest % prime == 0) {
      rest /= prime;
      split.inside *= p;
    }
  };
  for (; next <= kLargestTrialPrime; next = next_trial(next)) {
    if constexpr (!std::is_same_v<Whole, std::uint64_t>) {
      if (rest <= std::numeric_limits<std::uint64_t>::max()) return;  // on in machine words
    }
    const Whole p(next);
    if (p * p * p > rest) return;
    try_prime(next);
  }
}

}  // namespace

bool is_square(const BigInteger& n, BigInteger& root) {
  root = boost::multiprecision::sqrt(n);
  return root * root == n;
}

SquareSplit square_split(const BigInteger& n) {
  SquareSplit split;
  if (n == 0) {
    split.outside = 0;
    return split;
  }
  BigInteger root;
  if (is_square(n, root)) {
    split.outside = root;
    return split;
  }
  std::uint64_t next = 2;
  BigInteger rest = n;
  if (rest > std::numeric_limits<std::uint64_t>::max()) take_small_squares(rest, split, next);
  if (rest <= std::numeric_limits<std::uint64_t>::max()) {
    auto word = rest.convert_to<std::uint64_t>();
    take_small_squares(word, split, next);
    rest = word;
  }
  if (is_square(rest, root)) {
    split.outside *= root;
  } else {
    split.inside *= rest;
  }
  return split;
}

}  // namespace synthdiv::exact
