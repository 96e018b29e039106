#pragma once

#include <cstddef>
#include <string_view>

#include "numtext/real.h"

namespace synthdiv::numtext {

// The number a text begins with and where it ends: `end` is one past the
// last character read as part of it (leading blanks, sign, digits, point,
// exponent letter and its sign and digits, or the &H/&O/&B form), and 0
// when the text holds no digit of a number ("", "-", ".", "&H", "x").
//   "12.5e-3x" -> 0.0125, end 7     "  -3/4" -> -3, end 4
//   "&HFFz"    -> 255, end 4        "-"      -> -0, end 0
// `too_large` says the number is 1E+4932 or more in magnitude, past every
// number this reading gives: it reads as 2^127 (the entry fields' rule),
// which a strict reader refuses instead.
struct NumberReading {
  Real value;
  std::size_t end;
  bool too_large = false;
};
NumberReading read_number(std::string_view text);

// The number a text begins with; never fails: a text without a number reads
// as 0. "3/4" reads as 3, "1E4932" as 2^127, "&HFFFF" as -1.
inline Real number_reading(std::string_view text) { return read_number(text).value; }

}  // namespace synthdiv::numtext
