#include "worksheet/problem_generator.h"

#include <gtest/gtest.h>

#include <set>

namespace synthdiv::worksheet {
namespace {

TEST(SplitMix64, GivesThePublishedSequence) {
  SplitMix64 random(0);
  EXPECT_EQ(random.next(), 0xE220A8397B1DCDAFULL);
  EXPECT_EQ(random.next(), 0x6E789E6AA1B965F4ULL);
  EXPECT_EQ(random.next(), 0x06C45D188009454FULL);
}

TEST(SplitMix64, BetweenStaysInItsRangeAndReachesBothEnds) {
  SplitMix64 random(7);
  std::set<std::int64_t> seen;
  for (int i = 0; i < 2000; ++i) {
    const std::int64_t v = random.between(-3, 3);
    ASSERT_GE(v, -3);
    ASSERT_LE(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 7u);
  EXPECT_EQ(random.between(5, 5), 5);
}

}  // namespace
}  // namespace synthdiv::worksheet
