/*
 * Reads the typed coefficients and divisor from their fields on the coefficient row and turns such
 * text into a number, dividing when it holds a slash.
 */
#include "division/entry_fields.h"

#include <string>

#include "division/screen_map.h"
#include "numtext/number_reading.h"

namespace synthdiv::division {

std::string read_entry_text(console::Console& console, int k) {
  console.set_cursor_position(kCoefficientRow, entry_field_column(k));
  std::string text = console.read_line();
  console.set_cursor_position(kCoefficientRow, entry_field_column(k));
  // Blanks by echoed length, since the returned text can be shorter than what was typed.
  console.place_text(std::string(static_cast<std::size_t>(console.last_line_echo().length), ' '));
  console.end_line();
  return text;
}

std::string read_divisor_text(console::Console& console) {
  console.set_cursor_position(kCoefficientRow, 1);
  return console.read_line();
}

numtext::Real value_of_number_text(std::string_view text, numtext::ArithmeticFaults& faults) {
  numtext::Real value = numtext::number_reading(text);
  if (auto slash = text.find('/'); slash != std::string_view::npos) {
    // Splits at the first slash: "2/3/4" reads 2, then 3 from "3/4", giving 2/3.
    const numtext::Real divisor = numtext::number_reading(text.substr(slash + 1));
    // A zero divisor or an out-of-range quotient is a fault: value stays.
    numtext::assign_quotient(faults, value, value, divisor);
  }
  return value;
}

}  // namespace synthdiv::division
