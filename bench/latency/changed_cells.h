#pragma once

#include "console/screen.h"

namespace synthdiv::latency {

// What an ideal update would send to bring a terminal from `before` to
// `after`: the glyph of every changed cell as UTF-8, plus one absolute cursor
// move (ESC [ row ; column H) to the start of each run of changed cells in a
// row. Bytes 0 and 0x20 both show as a blank, so a change between them is no
// change.
struct ChangedCells {
  int cells = 0;
  int runs = 0;
  int glyph_bytes = 0;
  int move_bytes = 0;
  int bytes() const { return glyph_bytes + move_bytes; }
  // Something on the terminal must change to show `after`.
  bool any() const { return cells > 0; }
};

ChangedCells changed_cells(const console::Screen& before, const console::Screen& after);

}  // namespace synthdiv::latency
