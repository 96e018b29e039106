#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "division/screen_map.h"
#include "numtext/arithmetic_faults.h"
#include "numtext/real.h"

namespace synthdiv::division {

std::string read_entry_text(console::Console& console, int k);
std::string read_divisor_text(console::Console& console);

// A decimal number or a fraction a/b. A part after the "/" that reads as 0,
// or a quotient out of range, leaves the value of the part before it and
// goes on the run's fault record.
numtext::Real value_of_number_text(std::string_view text, numtext::ArithmeticFaults& faults);

// Blanks every cell the typed line's echo occupied (following its wrap onto
// the next row), then ends the line.
void erase_typed_text(console::Console& console, int k, int echoed_cells);

// The same for the divisor text, without the line end. A root typed wider
// than its field would otherwise leave digits beside the coefficients,
// where they read as part of them ("      1" becoming "      10").
void erase_divisor_text(console::Console& console, int echoed_cells);

}  // namespace synthdiv::division
