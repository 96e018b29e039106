#pragma once

#include "console/screen.h"

namespace synthdiv::console {

// The text layout rule of write text, for code that lays texts out before
// writing them: a text that fits in a row is never split, so a text of
// `length` cells that would pass column 80 when written from `column`
// starts at column 1 of the next row instead. A text longer than a row
// stays where it is and wraps.
//   starts_next_row(75, 6) == false   (ends in column 80)
//   starts_next_row(76, 6) == true
//   starts_next_row(5, 81) == false
constexpr bool starts_next_row(int column, int length) {
  return length <= kColumns && column + length - 1 > kColumns;
}

}  // namespace synthdiv::console
