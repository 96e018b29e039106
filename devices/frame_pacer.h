#pragma once

#include <chrono>

namespace synthdiv::devices {

// When a screen the console shows is worth drawing. A typed key is drawn at
// once; during a paste, where the next key is already waiting, drawing every
// key would cost far more than handling it, so the screen is drawn when the
// input runs dry, and meanwhile once kInterval has passed (seen within
// kKeysPerClockRead keys) to show progress.
// Every screen the paste leaves standing is drawn all the same.
//
// While keys are waiting the clock is read only every kKeysPerClockRead
// keys: read for every key it was a large share of a pasted key's cost, and
// that many keys take far less than the interval, so progress still shows
// on time.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kInterval{30};
  static constexpr int kKeysPerClockRead = 64;

  // Whether to draw now; a true answer counts as drawn. `key_waiting` says
  // whether the next key is already there, `now` reads the clock; each is
  // asked only when needed, as either may cost a system call. A key typed
  // after a pause costs one clock read and no question.
  template <typename KeyWaiting, typename Now>
  bool should_draw(KeyWaiting key_waiting, Now now) {
    if (keys_waited_ > 0 && keys_waited_ < kKeysPerClockRead) {
      if (!key_waiting()) return draw(now());
      ++keys_waited_;
      return false;
    }
    const Clock::time_point at = now();
    if (at - last_ >= kInterval || !key_waiting()) return draw(at);
    keys_waited_ = 1;
    return false;
  }

  // For a key known to be waiting: true, counted as a key let by, while the
  // pacer is between clock reads; false when should_draw is to be asked.
  bool let_by() {
    if (keys_waited_ == 0 || keys_waited_ >= kKeysPerClockRead) return false;
    ++keys_waited_;
    return true;
  }

 private:
  bool draw(Clock::time_point at) {
    last_ = at;
    keys_waited_ = 0;
    return true;
  }

  Clock::time_point last_{};
  int keys_waited_ = 0;  // keys let by without a clock read since the last one
};

}  // namespace synthdiv::devices
