/*
 * Checks the assign functions on both outcomes: a result in range replaces the destination and
 * leaves the code at 0, while a fault returns false, keeps the old value and leaves its code
 * pending.
 */
#include "numtext/arithmetic_faults.h"

#include <gtest/gtest.h>

#include <limits>

namespace synthdiv::numtext {
namespace {

constexpr Real kLargest = std::numeric_limits<Real>::max();

TEST(AssignArithmetic, ResultsInRangeAreStoredWithoutACode) {
  ArithmeticFaults faults;
  Real x = 1;
  EXPECT_TRUE(assign_sum(faults, x, 2, 3));
  EXPECT_EQ(x, 5);
  // The destination is also an operand here: 5 × -4 must be computed before x is overwritten.
  EXPECT_TRUE(assign_product(faults, x, x, -4));
  EXPECT_EQ(x, -20);
  EXPECT_TRUE(assign_quotient(faults, x, 1, 3));
  EXPECT_EQ(x, 1.0L / 3);
  // Underflow is no fault: the tiny result is stored.
  EXPECT_TRUE(assign_product(faults, x, std::numeric_limits<Real>::min(), 0.5L));
  // Halving a power of two is exact even among the denormals, so strict equality holds.
  EXPECT_EQ(x, std::numeric_limits<Real>::min() / 2);
  EXPECT_EQ(faults.pending_code(), 0);
}

TEST(AssignArithmetic, EachFaultKeepsTheOldValueAndTheFirstCodeStays) {
  struct Fault {
    const char* name;
    // The lambdas below capture nothing, which lets them convert to this plain function pointer.
    bool (*operation)(ArithmeticFaults&, Real&);
    int code;
  };
  const Fault cases[] = {
      {"division by zero", [](ArithmeticFaults& f, Real& x) { return assign_quotient(f, x, 3, 0); }, 11},
      {"0/0", [](ArithmeticFaults& f, Real& x) { return assign_quotient(f, x, 0, -0.0L); }, 11},
      {"overflowing product", [](ArithmeticFaults& f, Real& x) { return assign_product(f, x, kLargest, 2); }, 6},
      {"overflowing sum", [](ArithmeticFaults& f, Real& x) { return assign_sum(f, x, kLargest, kLargest); }, 6},
      {"overflowing quotient", [](ArithmeticFaults& f, Real& x) { return assign_quotient(f, x, kLargest, 0.5L); },
       6},
  };
  for (const Fault& first : cases) {
    // A fresh record for each first fault, since a pending code would hide the next one.
    ArithmeticFaults faults;
    Real x = 7;
    EXPECT_FALSE(first.operation(faults, x)) << first.name;
    EXPECT_EQ(x, 7) << first.name;
    EXPECT_EQ(faults.pending_code(), first.code) << first.name;
    // With an overflow first, 6 must outlast the 11 of both zero divisions.
    for (const Fault& later : cases) {
      EXPECT_FALSE(later.operation(faults, x)) << later.name;
      EXPECT_EQ(x, 7) << later.name;
    }
    EXPECT_EQ(faults.pending_code(), first.code) << first.name << " then others";
    // The next statement computes normally.
    EXPECT_TRUE(assign_sum(faults, x, x, 1));
    // 7 + 1: the pending code does not block a store.
    EXPECT_EQ(x, 8);
  }
}

}  // namespace
}  // namespace synthdiv::numtext
