#pragma once

#include <chrono>
#include <optional>

#include "programs.h"
#include "sample_summary.h"

namespace synthdiv::latency {

struct KeyEchoOptions {
  int typed_keys = 200;
  // A pause before each key, as between a user's keystrokes: the program
  // is asleep in poll() when the key comes, as it is in real use.
  std::chrono::microseconds gap{2000};
};

// Microseconds from writing a key to the master until its echo was read.
struct EchoTimes {
  SampleSummary typed_us;
  SampleSummary backspace_us;
  double bytes_per_typed_echo = 0;
};

struct KeyEchoFigures {
  EchoTimes synthdiv;
  EchoTimes floor;
  std::optional<long> floor_peak_kb;
};

// Types digits into synthdiv's first entry field and into the floor, key by
// key in turn, with Backspaces so the line never fills.
KeyEchoFigures measure_key_echo(const Programs& programs, const KeyEchoOptions& options);

}  // namespace synthdiv::latency
