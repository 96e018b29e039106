#include "exact/radical.h"

#include <gtest/gtest.h>

namespace synthdiv::exact {
namespace {

// Below a few thousand, against the definition: outside is the largest
// whole number whose square divides n.
TEST(Radical, EverySquareComesOutOfSmallNumbers) {
  for (int n = 0; n <= 5000; ++n) {
    int largest = n == 0 ? 0 : 1;
    for (int s = 2; s * s <= n; ++s) {
      if (n % (s * s) == 0) largest = s;
    }
    const SquareSplit split = square_split(BigInteger(n));
    EXPECT_EQ(split.outside, largest) << n;
    EXPECT_EQ(split.outside * split.outside * split.inside, n) << n;
  }
}

TEST(Radical, LargeNumbers) {
  struct Row {
    BigInteger n;
    BigInteger outside;
    BigInteger inside;
  };
  const BigInteger big_prime(999983);       // the largest prime below 10^6
  const BigInteger bigger_prime(1000003);   // the smallest above
  for (const Row& row : {
           Row{BigInteger(39999996), 6, 1111111},  // 4 * 9999999 = 2^2 3^2 239 4649
           Row{big_prime * big_prime * 7, big_prime, 7},
           // Past the primes tried, a square left over still comes out.
           Row{bigger_prime * bigger_prime * 2, bigger_prime, 2},
           Row{bigger_prime * big_prime, 1, bigger_prime * big_prime},
           // Past 64 bits: the small squares come out in big integers first.
           Row{(BigInteger(1) << 70) * 3, BigInteger(1) << 35, 3},
           Row{(BigInteger(1) << 71) * big_prime, BigInteger(1) << 35, 2 * big_prime},
       }) {
    const SquareSplit split = square_split(row.n);
    EXPECT_EQ(split.outside, row.outside) << row.n;
    EXPECT_EQ(split.inside, row.inside) << row.n;
  }
}

}  // namespace
}  // namespace synthdiv::exact
