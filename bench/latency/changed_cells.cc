#include "changed_cells.h"

#include <string>

#include "console/cp437.h"

namespace synthdiv::latency {
namespace {

std::uint8_t shown(std::uint8_t byte) { return byte == 0 ? ' ' : byte; }

int utf8_length(char32_t code_point) {
  if (code_point < 0x80) return 1;
  if (code_point < 0x800) return 2;
  if (code_point < 0x10000) return 3;
  return 4;
}

int move_length(int row, int column) {
  return static_cast<int>(("\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H").size());
}

}  // namespace

ChangedCells changed_cells(const console::Screen& before, const console::Screen& after) {
  ChangedCells changed;
  for (int row = 1; row <= console::kRows; ++row) {
    bool in_run = false;
    for (int column = 1; column <= console::kColumns; ++column) {
      const std::uint8_t now = shown(after.at(row, column));
      if (shown(before.at(row, column)) == now) {
        in_run = false;
        continue;
      }
      if (!in_run) {
        ++changed.runs;
        changed.move_bytes += move_length(row, column);
        in_run = true;
      }
      ++changed.cells;
      changed.glyph_bytes += utf8_length(console::cp437::code_point(now));
    }
  }
  return changed;
}

}  // namespace synthdiv::latency
