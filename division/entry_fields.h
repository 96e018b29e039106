#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "exact/number_reading.h"
#include "numtext/arithmetic_faults.h"
#include "numtext/real.h"

namespace synthdiv::division {

// Reads the text typed in the entry field of coefficient k, then blanks
// every cell its echo took (following its wrap onto the next row) and ends
// the line. Every typed line is erased, also one that reads as empty
// (",5"), so no typed characters are left beside the tableau.
std::string read_entry_text(console::Console& console, int k);

// Reads the text typed in the divisor field. It stays on the screen: an
// empty one ends the program with the screen as it stands, and the division
// of any other is drawn on a screen of its own.
std::string read_divisor_text(console::Console& console);

// A decimal number or a fraction a/b. A part after the "/" that reads as 0,
// or a quotient out of range, leaves the value of the part before it and
// goes on the run's fault record.
numtext::Real value_of_number_text(std::string_view text, numtext::ArithmeticFaults& faults);

// The number an entry text stands for by that same rule (the number it
// begins with, or 0; over the number after a "/" unless that reads as 0),
// but exactly as it was typed: "1/3" is a third, not its nearest real.
// Nothing where the exact reading cannot take a number the entry field
// reads (an exponent past 4932, more digits than an exact number keeps).
std::optional<exact::WrittenNumber> exact_value_of_number_text(std::string_view text);

}  // namespace synthdiv::division
