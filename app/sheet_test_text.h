#pragma once

// For the sheet tests: a screen as UTF-8 rows, as the text the program
// prints shows it, without the devices that print it.

#include <string>

#include "console/cp437.h"
#include "console/screen.h"

namespace synthdiv::app::testing {

inline std::string screen_rows(const console::Screen& screen) {
  std::string text;
  std::string pending;  // blank rows, kept only when a row with text follows
  for (int row = 1; row <= console::kRows; ++row) {
    std::string line;
    int end = console::kColumns;
    while (end > 0 && (screen.at(row, end) == ' ' || screen.at(row, end) == 0)) --end;
    for (int column = 1; column <= end; ++column) line += console::cp437::glyph(screen.at(row, column));
    pending += line + "\n";
    if (!line.empty()) {
      text += pending;
      pending.clear();
    }
  }
  return text;
}

}  // namespace synthdiv::app::testing
