#pragma once

#include "exact/rational.h"

namespace synthdiv::exact {

// A whole number n >= 0 as outside^2 * inside, so that √n = outside √inside:
// the square factors of n brought out from under the root.
//   48 -> 4^2 * 3    50 -> 5^2 * 2    49 -> 7^2 * 1    5 -> 1^2 * 5    0 -> 0^2 * 1
struct SquareSplit {
  BigInteger outside = 1;
  BigInteger inside = 1;
};

// Every square factor comes out, so that inside has none (√inside is in
// simplest form), for every n below 10^18: the square of any prime up to
// 10^6 comes out, and so does a square left when those are gone. Above
// 10^18 a square of a prime over 10^6 may stay inside; the split is true
// either way.
SquareSplit square_split(const BigInteger& n);

// The whole square root of n >= 0 when n is a perfect square.
bool is_square(const BigInteger& n, BigInteger& root);

}  // namespace synthdiv::exact
