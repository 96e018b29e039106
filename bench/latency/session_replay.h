#pragma once

#include <string_view>
#include <vector>

#include "console/screen.h"

namespace synthdiv::latency {

// The screens the program shows for a run of typed keys, taken from the
// screen model in memory: the first is the screen before any key, each
// later one the screen after one more key, the last the screen it closed on.
// '\r' in `typed` is Enter.
struct ReplayedSession {
  std::vector<console::Screen> screens;
  // Whether each screen shows the cursor: while a line is read, and at the end.
  std::vector<bool> cursor_shown;
  bool closed = false;  // the program ended by itself, not for want of keys
  int exit_status = 0;
};

ReplayedSession replay_session(std::string_view typed);

}  // namespace synthdiv::latency
