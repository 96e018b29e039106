#include "devices/signal_watch.h"

#include <poll.h>
#include <signal.h>
#include <termios.h>

#include <gtest/gtest.h>

#include <vector>

namespace synthdiv::devices {
namespace {

// What the watch records for signals raised in a row, as the wait loop
// takes it afterwards.
TEST(SignalWatch, StopsAndContinuesAsTheKernelOrdersThem) {
  struct Row {
    std::vector<int> raised;
    int stop;
    bool resumed;
  };
  for (const Row& row : {
           Row{{SIGTSTP}, SIGTSTP, false},
           Row{{SIGTTIN}, SIGTTIN, false},
           Row{{SIGTTOU}, SIGTTOU, false},
           // A stop held back (during a blocked write) is cancelled by a
           // SIGCONT that comes after it, never by one before it.
           Row{{SIGTSTP, SIGCONT}, 0, true},
           Row{{SIGTTOU, SIGCONT}, 0, true},
           Row{{SIGCONT, SIGTSTP}, SIGTSTP, true},
       }) {
    const termios modes{};
    SignalWatch watch(-1, -1, modes);
    watch.watch();
    for (int signal : row.raised) ::raise(signal);
    EXPECT_TRUE(watch.any_pending());
    const SignalWatch::Pending pending = watch.take_pending();
    EXPECT_EQ(pending.stop, row.stop) << testing::PrintToString(row.raised);
    EXPECT_EQ(pending.resumed, row.resumed) << testing::PrintToString(row.raised);
    EXPECT_EQ(pending.terminate, 0);
    EXPECT_FALSE(watch.any_pending());
  }
}

// Before the first frame only a few signals are handled; the rest are held
// back, neither lost nor left to end the program with the terminal raw.
TEST(SignalWatch, SignalsHeldBeforeWatchingReachTheHandlersAfterwards) {
  const termios modes{};
  {
    SignalWatch watch(-1, -1, modes);
    ::raise(SIGUSR1);
    ::raise(SIGWINCH);
    EXPECT_FALSE(watch.any_pending());
    watch.watch();
    const SignalWatch::Pending pending = watch.take_pending();
    EXPECT_EQ(pending.terminate, SIGUSR1);
    EXPECT_TRUE(pending.resized);
  }
  {
    // The signals that end a hanging program need no wait.
    SignalWatch watch(-1, -1, modes);
    ::raise(SIGTERM);
    EXPECT_EQ(watch.take_pending().terminate, SIGTERM);
  }
  {
    // One that came before there was a wake descriptor still wakes the
    // wait loop, which would otherwise sleep on it for ever.
    SignalWatch watch(-1, -1, modes);
    ::raise(SIGTERM);
    watch.watch();
    pollfd wake{watch.wake_fd(), POLLIN, 0};
    EXPECT_EQ(::poll(&wake, 1, 0), 1);
    EXPECT_EQ(watch.take_pending().terminate, SIGTERM);
  }
}

}  // namespace
}  // namespace synthdiv::devices
