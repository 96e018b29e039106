#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "console/screen.h"

namespace synthdiv::console {

// The screen as text, the one view of it that every printed form shares:
// rows 1 to the last row that is not blank, each without its trailing
// blanks and ended by a line feed; a blank screen is the empty text. A cell
// byte of 0 or 0x20 is a blank. `glyph(byte)` gives the bytes a cell is
// written as (the devices pass their glyph encoding).
template <class Glyph>
std::string screen_text(const Screen& screen, const Glyph& glyph) {
  auto blank = [](std::uint8_t byte) { return byte == ' ' || byte == 0; };
  auto row_end = [&](int row) {
    int last = kColumns;
    while (last > 0 && blank(screen.at(row, last))) --last;
    return last;
  };
  int last_row = kRows;
  while (last_row > 0 && row_end(last_row) == 0) --last_row;

  std::string text;
  for (int row = 1; row <= last_row; ++row) {
    const int end = row_end(row);
    for (int column = 1; column <= end; ++column) text += glyph(screen.at(row, column));
    text += '\n';
  }
  return text;
}

// The glyph each cell byte is written as, where the glyphs are someone
// else's choice (they follow the locale): main chooses, the commands write.
using GlyphTable = std::array<std::string_view, 256>;

// Text of cell bytes, each written as its glyph; line feeds stay. A run of
// bytes that are their own glyphs (the digits and letters of a number)
// goes in at once.
inline std::string glyph_text(std::string_view cells, const GlyphTable& glyphs) {
  const auto as_itself = [&glyphs](char c) {
    const std::string_view glyph = glyphs[static_cast<std::uint8_t>(c)];
    return c == '\n' || (glyph.size() == 1 && glyph[0] == c);
  };
  std::string text;
  text.reserve(cells.size() + cells.size() / 4);
  for (std::size_t i = 0; i < cells.size();) {
    std::size_t end = i;
    while (end < cells.size() && as_itself(cells[end])) ++end;
    text.append(cells.substr(i, end - i));
    if (end < cells.size()) text += glyphs[static_cast<std::uint8_t>(cells[end++])];
    i = end;
  }
  return text;
}

// How a screen becomes text where the glyphs are someone else's choice: main
// chooses them (they follow the locale), so that the commands and the
// sheets know no device.
using ScreenToText = std::function<std::string(const Screen&)>;

}  // namespace synthdiv::console
