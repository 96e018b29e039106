#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "pty_process.h"

namespace synthdiv::latency {

// The programs measured side by side, and what each shows once it is ready
// for keys: synthdiv's title row, the echo floor's greeting. The start-up
// floor shows synthdiv's own first screen.
struct Programs {
  std::string synthdiv;
  std::string floor;         // echoes each key
  std::string screen_floor;  // draws the first screen
};

inline constexpr std::string_view kSynthdivReady = "Synthetic Division";
inline constexpr std::string_view kFloorReady = "ready";
// Long enough for a loaded machine, short enough that a program that never
// answers ends the run quickly.
inline constexpr std::chrono::seconds kAnswerDeadline{2};
// Frames are single writes; once this long passes with no byte, one is over.
inline constexpr std::chrono::milliseconds kQuietAfterFrame{20};

// Starts `program` and reads its first screen to the end.
inline std::unique_ptr<PtyProcess> start_ready(const std::string& program, std::string_view ready) {
  auto process = std::make_unique<PtyProcess>(program);
  if (!process->read_until(ready, process->started() + kAnswerDeadline)) {
    throw std::runtime_error(program + " showed no \"" + std::string(ready) + "\" after start");
  }
  process->read_until_quiet(kQuietAfterFrame, kQuietAfterFrame);
  return process;
}

}  // namespace synthdiv::latency
