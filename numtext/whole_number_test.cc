/*
 * Checks both outcomes of storing a real as a 16-bit whole number: a stored value with no pending
 * error, or a fault that leaves the destination alone. The pending code outlasts the call that
 * sets it, so it is reset before the calls it is checked for.
 */
#include "numtext/whole_number.h"

#include <gtest/gtest.h>

#include <limits>

#include "numtext/arithmetic_faults.h"

namespace synthdiv::numtext {
namespace {

TEST(WholeNumber, RoundsToNearestWithTiesToEven) {
  reset_pending_error_code();
  struct Case {
    Real value;
    WholeNumber whole;
  };
  // -32768.5 is below the least whole number but ties to the even -32768, so it fits.
  for (const Case& c : {Case{7, 7}, Case{2.5L, 2}, Case{3.5L, 4}, Case{-2.5L, -2}, Case{80.4L, 80},
                        Case{-32768.5L, -32768}, Case{32767.4L, 32767}}) {
    WholeNumber w = 0;
    EXPECT_TRUE(assign_whole_number(w, c.value)) << static_cast<double>(c.value);
    EXPECT_EQ(w, c.whole) << static_cast<double>(c.value);
  }
  EXPECT_EQ(real_from_whole_number(-32768), -32768);
  EXPECT_EQ(pending_error_code(), 0);
}

TEST(WholeNumber, ValueThatDoesNotFitIsAFault) {
  // 32767.5 ties to the even 32768, one above the largest value.
  for (const Real& value : std::initializer_list<Real>{32767.5L, -32769.0L, 1e30L, std::numeric_limits<Real>::quiet_NaN()}) {
    reset_pending_error_code();
    // Starts at a value no case rounds to, so that an unwanted store shows.
    WholeNumber w = 9;
    EXPECT_FALSE(assign_whole_number(w, value)) << static_cast<double>(value);
    EXPECT_EQ(w, 9);
    EXPECT_EQ(pending_error_code(), 6);
  }
}

}  // namespace
}  // namespace synthdiv::numtext
