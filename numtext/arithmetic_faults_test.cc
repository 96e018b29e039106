#include "numtext/arithmetic_faults.h"

#include <gtest/gtest.h>

#include <limits>

namespace synthdiv::numtext {
namespace {

class ArithmeticFaults : public ::testing::Test {
 protected:
  void SetUp() override { reset_pending_error_code(); }
  static constexpr Real kLargest = std::numeric_limits<Real>::max();
};

TEST_F(ArithmeticFaults, ResultsInRangeAreStoredWithoutACode) {
  Real x = 1;
  EXPECT_TRUE(assign_sum(x, 2, 3));
  EXPECT_EQ(x, 5);
  EXPECT_TRUE(assign_product(x, x, -4));
  EXPECT_EQ(x, -20);
  EXPECT_TRUE(assign_quotient(x, 1, 3));
  EXPECT_EQ(x, 1.0L / 3);
  // Underflow is no fault: the tiny result is stored.
  EXPECT_TRUE(assign_product(x, std::numeric_limits<Real>::min(), 0.5L));
  EXPECT_EQ(x, std::numeric_limits<Real>::min() / 2);
  EXPECT_EQ(pending_error_code(), 0);
}

TEST_F(ArithmeticFaults, EachFaultKeepsTheOldValueAndTheFirstCodeStays) {
  struct Fault {
    const char* name;
    bool (*operation)(Real&);
    int code;
  };
  const Fault faults[] = {
      {"division by zero", [](Real& x) { return assign_quotient(x, 3, 0); }, 11},
      {"0/0", [](Real& x) { return assign_quotient(x, 0, -0.0L); }, 11},
      {"overflowing product", [](Real& x) { return assign_product(x, kLargest, 2); }, 6},
      {"overflowing sum", [](Real& x) { return assign_sum(x, kLargest, kLargest); }, 6},
      {"overflowing quotient", [](Real& x) { return assign_quotient(x, kLargest, 0.5L); }, 6},
  };
  for (const Fault& first : faults) {
    reset_pending_error_code();
    Real x = 7;
    EXPECT_FALSE(first.operation(x)) << first.name;
    EXPECT_EQ(x, 7) << first.name;
    EXPECT_EQ(pending_error_code(), first.code) << first.name;
    for (const Fault& later : faults) {
      EXPECT_FALSE(later.operation(x)) << later.name;
      EXPECT_EQ(x, 7) << later.name;
    }
    EXPECT_EQ(pending_error_code(), first.code) << first.name << " then others";
    // The next statement computes normally.
    EXPECT_TRUE(assign_sum(x, x, 1));
    EXPECT_EQ(x, 8);
  }
}

}  // namespace
}  // namespace synthdiv::numtext
