/*
 * Checks the three counts of changed_cells against a table of small screens whose costs were
 * worked out by hand. Each row is turned into a before and an after screen, both filled by
 * screen_with, and the one test compares cells, glyph bytes and move bytes separately, so an error
 * in one count cannot cancel an error in another.
 */
#include "changed_cells.h"

#include <gtest/gtest.h>

#include <vector>

namespace synthdiv::latency {
namespace {

struct Cell {
  int row;
  int column;
  std::uint8_t byte;
};

struct At {
  int row;
  int column;
  bool wrap_pending = false;
};

// The cursors belong to the case because the last move, to the cursor of the after screen, is
// counted in move_bytes even when no cell changed.
struct Case {
  const char* name;
  std::vector<Cell> before;
  At before_cursor;
  std::vector<Cell> after;
  At after_cursor;
  int cells;
  int glyph_bytes;
  int move_bytes;
};

console::Screen screen_with(const std::vector<Cell>& cells, At cursor) {
  console::Screen screen;
  for (const Cell& cell : cells) screen.at(cell.row, cell.column) = cell.byte;
  screen.row = cursor.row;
  screen.column = cursor.column;
  screen.wrap_pending = cursor.wrap_pending;
  return screen;
}

// In the last row, writing 'a' leaves the cursor at (1,2). Reaching (4,1) by ESC [ 4 H takes 4
// bytes, and three LFs with one BS or CR also take 4, so move_bytes is 4.
TEST(ChangedCells, GlyphBytesPlusTheCheapestMoveToEachRunAndToTheCursor) {
  const std::vector<Case> cases = {
      {"nothing changes", {{1, 1, 'A'}}, {2, 7}, {{1, 1, 'A'}}, {2, 7}, 0, 0, 0},
      {"0 and blank look the same", {{1, 1, 0}}, {1, 1}, {{1, 1, ' '}}, {1, 1}, 0, 0, 0},
      {"an echoed digit needs no move", {}, {2, 7}, {{2, 7, '1'}}, {2, 8}, 1, 1, 0},
      {"box glyphs are three bytes each", {}, {4, 9}, {{4, 9, 0xC0}, {4, 10, 0xC4}}, {4, 11}, 2, 6, 0},
      {"home leaves out both defaults: ESC [ H", {}, {5, 5}, {{1, 1, 'x'}}, {1, 2}, 1, 1, 3},
      {"far along a row: ESC [ 5 G", {}, {10, 70}, {{10, 5, 'x'}}, {10, 6}, 1, 1, 4},
      {"a blank between runs is written again", {}, {12, 34}, {{12, 34, 'x'}, {12, 36, 'y'}}, {12, 37}, 2, 2, 1},
      {"a box glyph between runs costs as much as ESC [ C",
       {{12, 35, 0xC4}}, {12, 34}, {{12, 34, 'x'}, {12, 35, 0xC4}, {12, 36, 'y'}}, {12, 37}, 2, 2, 3},
      {"the next row's start: CR LF", {}, {3, 20}, {{4, 1, 'x'}}, {4, 2}, 1, 1, 2},
      {"two back: BS BS", {}, {2, 10}, {{2, 8, 'a'}}, {2, 9}, 1, 1, 2},
      {"a pending wrap reaches the next row for free", {}, {3, 80, true}, {{4, 1, 'x'}}, {4, 2}, 1, 1, 0},
      {"the cursor alone moves: ESC [ 8 C", {}, {2, 10}, {}, {2, 18}, 0, 0, 4},
      {"three rows down to column 1: ESC [ 4 H", {}, {1, 1}, {{1, 1, 'a'}, {4, 1, 'b'}}, {4, 2}, 2, 2, 4},
  };
  for (const Case& c : cases) {
    const ChangedCells got =
        changed_cells(screen_with(c.before, c.before_cursor), screen_with(c.after, c.after_cursor));
    // EXPECT lets the loop go on after a mismatch, so the case's name is needed to tell which row
    // failed.
    EXPECT_EQ(got.cells, c.cells) << c.name;
    EXPECT_EQ(got.glyph_bytes, c.glyph_bytes) << c.name;
    EXPECT_EQ(got.move_bytes, c.move_bytes) << c.name;
  }
}

}  // namespace
}  // namespace synthdiv::latency
