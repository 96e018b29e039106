#include "changed_cells.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace synthdiv::latency {
namespace {

struct Cell {
  int row;
  int column;
  std::uint8_t byte;
};

struct Case {
  const char* name;
  std::vector<Cell> before;
  std::vector<Cell> after;
  ChangedCells expected;
};

console::Screen screen_with(const std::vector<Cell>& cells) {
  console::Screen screen;
  for (const Cell& cell : cells) screen.at(cell.row, cell.column) = cell.byte;
  return screen;
}

TEST(ChangedCells, CountsGlyphBytesAndOneMovePerRun) {
  // A move to row 2, column 7 is "\x1b[2;7H": 6 bytes; row 12, column 34 takes 8.
  const std::vector<Case> cases = {
      {"same screens", {{1, 1, 'A'}}, {{1, 1, 'A'}}, {0, 0, 0, 0}},
      {"0 and blank look the same", {{1, 1, 0}}, {{1, 1, ' '}}, {0, 0, 0, 0}},
      {"one typed digit", {}, {{2, 7, '1'}}, {1, 1, 1, 6}},
      {"a cell blanked counts as changed", {{2, 7, '1'}}, {}, {1, 1, 1, 6}},
      {"box glyphs are three bytes", {}, {{4, 9, 0xC0}, {4, 10, 0xC4}}, {2, 1, 6, 6}},
      {"a gap splits a row into runs", {}, {{12, 34, 'x'}, {12, 36, 'y'}}, {2, 2, 2, 16}},
      {"runs never join across rows", {}, {{1, 80, 'a'}, {2, 1, 'b'}}, {2, 2, 2, 13}},
  };
  for (const Case& c : cases) {
    const ChangedCells got = changed_cells(screen_with(c.before), screen_with(c.after));
    EXPECT_EQ(got.cells, c.expected.cells) << c.name;
    EXPECT_EQ(got.runs, c.expected.runs) << c.name;
    EXPECT_EQ(got.glyph_bytes, c.expected.glyph_bytes) << c.name;
    EXPECT_EQ(got.move_bytes, c.expected.move_bytes) << c.name;
  }
}

}  // namespace
}  // namespace synthdiv::latency
