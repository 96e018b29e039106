#pragma once

#include <chrono>

namespace synthdiv::devices {

// When a screen the console shows is worth drawing. A typed key is drawn at
// once; during a paste, where the next key is already waiting, drawing every
// key would cost far more than handling it, so the screen is drawn when the
// input runs dry, and at least every kInterval meanwhile to show progress.
// Every screen the paste leaves standing is drawn all the same.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kInterval{30};

  // `key_waiting` says whether the next key is already there; it is asked
  // only within the interval, as asking may cost a system call.
  template <typename KeyWaiting>
  bool should_draw(KeyWaiting key_waiting, Clock::time_point now) const {
    return now - last_ >= kInterval || !key_waiting();
  }
  void drawn(Clock::time_point now) { last_ = now; }

 private:
  Clock::time_point last_{};
};

}  // namespace synthdiv::devices
