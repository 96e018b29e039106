/*
 * Checks that fatal_stop_of turns the three kinds of fatal error into one FatalStop and lets
 * others through, and that report_text chooses the right code and place.
 */
#include "division/fatal_stop.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace synthdiv::division {
namespace {

TEST(FatalStop, EitherFloorsFatalErrorIsCaughtAndAnythingElsePassesThrough) {
  EXPECT_FALSE(fatal_stop_of([] {}));
  const auto console_stop = fatal_stop_of([] { throw console::FatalError{5, console::FailingPlace::kSetCursorPosition}; });
  ASSERT_TRUE(console_stop);
  EXPECT_EQ(console_stop->code, 5);
  // The place is an enumerator whose value is the number in the report, so renumbering the
  // enumeration would change what users see.
  EXPECT_EQ(console_stop->place, 1010);
  const auto number_stop = fatal_stop_of([] { throw numtext::FatalError{6, numtext::FailingPlace::kCanonicalNumberText}; });
  ASSERT_TRUE(number_stop);
  EXPECT_EQ(number_stop->place, 2040);
  const auto exact_stop = fatal_stop_of([] { throw exact::FatalError{11, exact::FailingPlace::kQuotient}; });
  ASSERT_TRUE(exact_stop);
  EXPECT_EQ(exact_stop->place, 3010);
  EXPECT_THROW(fatal_stop_of([] { throw std::runtime_error("not a floor's"); }), std::runtime_error);
}

TEST(FatalStop, ReportText) {
  EXPECT_EQ(report_text({5, 1010}, 0), "Error 5 at pgm-ctr: 1010");
  // A pending arithmetic fault is what the report names.
  EXPECT_EQ(report_text({5, 1010}, 11), "Error 11 at pgm-ctr: 1010");
  // 300 is not below 256, so the place is left out although it is set.
  EXPECT_EQ(report_text({300, 1010}, 0), "Error 300");
  // A place of 0 means none is known.
  EXPECT_EQ(report_text({14, 0}, 0), "Error 14");
}

}  // namespace
}  // namespace synthdiv::division
