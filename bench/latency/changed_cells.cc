#include "changed_cells.h"

#include <algorithm>
#include <cstdlib>

#include "console/cp437.h"

namespace synthdiv::latency {
namespace {

using console::kColumns;

std::uint8_t shown(std::uint8_t byte) { return byte == 0 ? ' ' : byte; }

int utf8_length(char32_t code_point) {
  if (code_point < 0x80) return 1;
  if (code_point < 0x800) return 2;
  if (code_point < 0x10000) return 3;
  return 4;
}

int glyph_length(const console::Screen& screen, int row, int column) {
  return utf8_length(console::cp437::code_point(shown(screen.at(row, column))));
}

int digits(int n) { return n >= 10 ? 2 : 1; }  // positions and distances stay below 100

// ESC [ n <final>, with a count of 1 left out.
int csi_length(int n) { return 3 + (n == 1 ? 0 : digits(n)); }

// ESC [ r ; c H with each 1 left out: ESC [ H, ESC [ r H, ESC [ ; c H.
int absolute_length(int row, int column) {
  return 3 + (row == 1 ? 0 : digits(row)) + (column == 1 ? 0 : 1 + digits(column));
}

// Where the terminal's cursor stands; after writing column 80 it stays
// there with a wrap pending, and the next glyph goes to the next row.
struct Cursor {
  int row;
  int column;
  bool wrap_pending;
};

class MoveCosts {
 public:
  explicit MoveCosts(const console::Screen& after) : after_(after) {}

  int move(const Cursor& from, int row, int column) const {
    int best = absolute_length(row, column);
    const int rows = row - from.row;
    const int vertical = rows == 0 ? 0 : std::min(csi_length(std::abs(rows)), rows > 0 ? rows : kFar);  // CUU/CUD, LF
    best = std::min(best, vertical + along(row, from.column, column));
    if (from.wrap_pending && row == from.row + 1) best = std::min(best, rewrite(row, 1, column));
    return best;
  }

  // The bytes of the cells from `from` up to, not including, `to`, which
  // are already what `after` shows there.
  int rewrite(int row, int from, int to) const {
    int bytes = 0;
    for (int c = from; c < to; ++c) bytes += glyph_length(after_, row, c);
    return bytes;
  }

 private:
  static constexpr int kFar = 1 << 20;

  // Along one row: CHA, CUF or the cells again, CUB or BS, or CR first.
  int along(int row, int from, int to) const {
    if (from == to) return 0;
    int best = csi_length(to);  // ESC [ c G
    if (to > from) best = std::min({best, csi_length(to - from), rewrite(row, from, to)});
    if (to < from) best = std::min({best, csi_length(from - to), from - to});
    const int after_return = to == 1 ? 0 : std::min(csi_length(to - 1), rewrite(row, 1, to));
    return std::min(best, 1 + after_return);
  }

  const console::Screen& after_;
};

}  // namespace

ChangedCells changed_cells(const console::Screen& before, const console::Screen& after) {
  const MoveCosts costs(after);
  ChangedCells changed;
  Cursor cursor{before.row, before.column, before.wrap_pending};
  for (int row = 1; row <= console::kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      if (shown(before.at(row, column)) == shown(after.at(row, column))) continue;
      changed.move_bytes += costs.move(cursor, row, column);
      ++changed.runs;
      int last = column;
      for (; last <= kColumns && shown(before.at(row, last)) != shown(after.at(row, last)); ++last) {
        ++changed.cells;
        changed.glyph_bytes += glyph_length(after, row, last);
      }
      --last;
      cursor = last < kColumns ? Cursor{row, last + 1, false} : Cursor{row, kColumns, true};
      column = last;
    }
  }
  // The update ends with the cursor where the screen has it; a pending
  // wrap there is reached only by writing column 80 again.
  if (after.wrap_pending) {
    if (!cursor.wrap_pending || cursor.row != after.row) {
      changed.move_bytes += costs.move(cursor, after.row, kColumns) + glyph_length(after, after.row, kColumns);
    }
  } else if (cursor.wrap_pending || cursor.row != after.row || cursor.column != after.column) {
    changed.move_bytes += costs.move(cursor, after.row, after.column);
  }
  return changed;
}

}  // namespace synthdiv::latency
