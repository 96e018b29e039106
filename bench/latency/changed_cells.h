#pragma once

#include "console/screen.h"

namespace synthdiv::latency {

// A lower bound on what an update must send to bring a terminal from
// `before` to `after`: the glyph of every changed cell as UTF-8, plus the
// cheapest way to bring the cursor to each run of changed cells in reading
// order and, at the end, to the cursor of `after`. A move is the shortest
// of an absolute move with its defaults left out (ESC [ H, ESC [ r H,
// ESC [ ; c H), ESC [ c G, ESC [ n A/B/C/D, CR, LF, BS, writing the cells in
// between again, or, from a pending wrap, the wrap itself. Bytes 0 and 0x20
// both show as a blank, so a change between them is no change.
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
