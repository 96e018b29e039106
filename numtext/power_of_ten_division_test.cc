/*
 * Compares the multiply-and-shift quotient with the built-in division for each k from 0 to 18, at
 * chosen edges and then at random dividends.
 */
#include "numtext/power_of_ten_division.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "numtext/decimal_form.h"

namespace synthdiv::numtext {
namespace {

TEST(PowerOfTenDivision, AgreesWithDivisionBelow2To60) {
  std::mt19937_64 engine(5);
  for (int k = 0; k <= 18; ++k) {
    const std::uint64_t d = kIntegerPowersOfTen[k];
    // The edges: around multiples of the divisor and the top of the range.
    for (const std::uint64_t x : {std::uint64_t{0}, std::uint64_t{1}, d - 1, d, d + 1, 7 * d - 1,
                                  kLargestQuickDividend, kLargestQuickDividend - 1,
                                  kLargestQuickDividend / d * d, kLargestQuickDividend / d * d - 1}) {
      // The quotient steps at multiples of d: for k = 1, 9 must give 0 and 10 must give 1.
      ASSERT_EQ(divide_by_power_of_ten(x, k), x / d) << x << " / 10^" << k;
    }
    for (int i = 0; i < 100'000; ++i) {
      // The mask keeps the low 60 bits, the range the reciprocals are exact for.
      const std::uint64_t x = engine() & kLargestQuickDividend;
      ASSERT_EQ(divide_by_power_of_ten(x, k), x / d) << x << " / 10^" << k;
    }
  }
}

}  // namespace
}  // namespace synthdiv::numtext
