#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "changed_cells.h"

namespace synthdiv::latency {

// The scripted session: coefficients 1, -6, 11, -6, an empty entry, root 2,
// a key at the result pause, root -1, a key, and the empty root that ends it.
inline constexpr std::string_view kScriptedSession = "1\r-6\r11\r-6\r\r2\r -1\r \r";

// One update: the key that caused it (none for the first screen), the bytes
// the program wrote for it, and what an ideal update would have sent: the
// changed cells and the cheapest moves, and the terminal state any update
// must set besides, which is the cursor shown or hidden where the screen
// changes that (ESC [ ? 25 h or l), and before the first screen the
// terminal's own colours, an erased display and the cursor brought home
// (ESC [ m, ESC [ 2 J, ESC [ H) with the cursor's visibility said once.
struct WireFrame {
  std::optional<char> key;
  std::size_t wire_bytes = 0;
  ChangedCells ideal;
  int state_bytes = 0;
  int ideal_bytes() const { return ideal.bytes() + state_bytes; }
};

struct WireFigures {
  std::vector<WireFrame> frames;  // the first screen, then one per key
  std::size_t division_frame = 0;  // after the Enter of root 2
  std::size_t rebuild_frame = 0;   // after the key at its result pause
  std::optional<long> peak_kb;     // VmHWM while waiting for the last key
  long max_rss_kb = 0;             // wait4's figure, for comparison
  int exit_status = -1;
};

// Types the scripted session into synthdiv through a pty, key by key, and
// sets each update's bytes beside the cells the screen model changed.
WireFigures measure_wire_session(const std::string& program);

}  // namespace synthdiv::latency
