#pragma once

#include "console/key_event.h"
#include "console/screen.h"

namespace synthdiv::console {

// What the console is waiting for: a line (the cursor shows) or one key
// (the result pause; the cursor stays hidden).
enum class Wait { kLine, kKey };

// Where the screen model meets the outside world. The console calls it only
// when it waits for a key and when it closes, so a backend shows the screen
// exactly at those moments and the whole run has one flow of control.
class Backend {
 public:
  virtual ~Backend() = default;

  // Shows `screen` (only what changed since the last call), then blocks until
  // the next key press. Returns kEndOfInput when no key can come any more.
  virtual KeyEvent wait_for_key(const Screen& screen, Wait wait) = 0;

  // The program's last step: shows `screen` and gives the terminal back as
  // it was found. The model's cursor stays where the screen rules put it; a
  // terminal puts its own cursor below the screen, for the shell's prompt.
  virtual void close(const Screen& screen) = 0;
};

}  // namespace synthdiv::console
