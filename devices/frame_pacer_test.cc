#include "devices/frame_pacer.h"

#include <gtest/gtest.h>

namespace synthdiv::devices {
namespace {

using namespace std::chrono_literals;

// A pacer asked once per key, on a clock that advances `per_key` a key,
// counting what it asks.
struct PacedKeys {
  FramePacer pacer;
  FramePacer::Clock::time_point time{1h};
  int clock_reads = 0;
  int questions = 0;

  bool key(FramePacer::Clock::duration per_key, bool waiting) {
    time += per_key;
    auto ask = [&] {
      ++questions;
      return waiting;
    };
    auto read_clock = [&] {
      ++clock_reads;
      return time;
    };
    return pacer.should_draw(ask, read_clock);
  }
};

TEST(FramePacer, ATypedKeyIsDrawnAtOnceForOneClockRead) {
  PacedKeys typed;
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(typed.key(200ms, false));
  EXPECT_EQ(typed.clock_reads, 10);
  EXPECT_EQ(typed.questions, 0);
  // Fast typing, within the interval: asked, and drawn since nothing waits.
  EXPECT_TRUE(typed.key(5ms, false));
  EXPECT_EQ(typed.questions, 1);
}

TEST(FramePacer, APasteReadsTheClockSeldomAndShowsProgress) {
  constexpr int kKeys = 100000;
  for (const FramePacer::Clock::duration per_key : {FramePacer::Clock::duration(1us), FramePacer::Clock::duration(1ms)}) {
    PacedKeys paste;
    paste.key(1s, false);  // the screen before the paste
    int since_draw = 0;
    int draws = 0;
    for (int i = 0; i < kKeys; ++i) {
      if (paste.key(per_key, true)) {
        ++draws;
        since_draw = 0;
      } else {
        ++since_draw;
      }
      EXPECT_LE(per_key * since_draw, FramePacer::kInterval + per_key * FramePacer::kKeysPerClockRead);
    }
    // One read before the paste, one as it starts, then one every kKeysPerClockRead keys.
    EXPECT_LE(paste.clock_reads, 2 + kKeys / FramePacer::kKeysPerClockRead + draws);
    // The input runs dry: the screen the paste leaves is drawn.
    EXPECT_TRUE(paste.key(per_key, false));
  }
}

}  // namespace
}  // namespace synthdiv::devices
