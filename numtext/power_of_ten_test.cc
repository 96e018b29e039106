#include "numtext/power_of_ten.h"

#include <gtest/gtest.h>

namespace synthdiv::numtext {
namespace {

TEST(PowerOfTen, SmallPowersScaleWithOneCorrectRounding) {
  EXPECT_EQ(scale_by_power_of_ten(3, 0), 3);
  EXPECT_EQ(scale_by_power_of_ten(3, 2), 300);
  EXPECT_EQ(scale_by_power_of_ten(1, 27), 1e27L);
  EXPECT_EQ(scale_by_power_of_ten(1, -1), 0.1L);
  EXPECT_EQ(scale_by_power_of_ten(7, -27), 7e-27L);
  EXPECT_EQ(scale_by_power_of_ten(123456789, -5), 1234.56789L);
}

// Expected values from an exact rational model of the rule (each partial
// product rounded to 64 significand bits, ties to even). 10^33 and 10^43
// come out one unit above the nearest real: the roundings show.
TEST(PowerOfTen, FactorsAreRoundedPartialProducts) {
  struct Case {
    int a;
    Real factor;
  };
  for (const Case& c : {Case{32, 1e32L}, Case{33, 0xC5371912364CE306p46L}, Case{43, 0xE596B7B0C643C71Ap79L},
                        Case{195, 0xDB2E51BFE9D0696Ap584L}, Case{853, 0xC2A3DBABC12477E0p2770L},
                        Case{4095, 0x9D19DB353B4D4615p13540L}, Case{4096, 1e4096L}}) {
    EXPECT_EQ(power_of_ten_factor(c.a), c.factor) << "10^" << c.a;
  }
  EXPECT_NE(power_of_ten_factor(33), 1e33L);
}

TEST(PowerOfTen, LargeScalesStepOnceBy10To4096) {
  EXPECT_EQ(scale_by_power_of_ten(1, 4914), 0xF814553110D0C46Dp16260L);
  const Real tiny = 0x1p-16382L;
  EXPECT_EQ(scale_by_power_of_ten(tiny, 4949), (tiny * 1e4096L) * power_of_ten_factor(853));
  EXPECT_EQ(scale_by_power_of_ten(1e4900L, -4900), (1e4900L / 1e4096L) / power_of_ten_factor(804));
}

TEST(PowerOfTen, ScalesPastTheTableStayDefined) {
  EXPECT_EQ(scale_by_power_of_ten(0, 20000), 0);
  EXPECT_EQ(scale_by_power_of_ten(5, -20000), 0);
}

}  // namespace
}  // namespace synthdiv::numtext
