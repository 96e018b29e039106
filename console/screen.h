#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace synthdiv::console {

inline constexpr int kRows = 25;
inline constexpr int kColumns = 80;
// Rows 1 to 24 scroll; row 25 never moves.
inline constexpr int kLastScrollingRow = 24;

// The screen as a plain value: 25 x 80 byte cells (each shown as its code
// page 437 glyph), the cursor and the pending-wrap flag. While a wrap is
// pending the cursor stays on the cell it last wrote (column 80).
struct Screen {
  std::array<std::uint8_t, kRows * kColumns> cells;
  int row = 1;
  int column = 1;
  bool wrap_pending = false;

  Screen() { cells.fill(' '); }

  std::uint8_t at(int r, int c) const { return cells[index(r, c)]; }
  std::uint8_t& at(int r, int c) { return cells[index(r, c)]; }

  // The bytes of one row, all 80 of them.
  std::string row_bytes(int r) const {
    return std::string(reinterpret_cast<const char*>(&cells[index(r, 1)]), kColumns);
  }

  friend bool operator==(const Screen&, const Screen&) = default;

 private:
  static std::size_t index(int r, int c) { return static_cast<std::size_t>((r - 1) * kColumns + (c - 1)); }
};

}  // namespace synthdiv::console
