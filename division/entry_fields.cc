#include "division/entry_fields.h"

#include <string>

#include "numtext/arithmetic_faults.h"
#include "numtext/number_reading.h"

namespace synthdiv::division {

std::string read_entry_text(console::Console& console, int k) {
  console.set_cursor_position(kCoefficientRow, entry_field_column(k));
  return console.read_line();
}

std::string read_divisor_text(console::Console& console) {
  console.set_cursor_position(kCoefficientRow, 1);
  return console.read_line();
}

numtext::Real value_of_number_text(std::string_view text) {
  numtext::Real value = numtext::number_reading(text);
  if (auto slash = text.find('/'); slash != std::string_view::npos) {
    const numtext::Real divisor = numtext::number_reading(text.substr(slash + 1));
    // A zero divisor or an out-of-range quotient is a fault: value stays.
    numtext::assign_quotient(value, value, divisor);
  }
  return value;
}

void erase_typed_text(console::Console& console, int k, int echoed_cells) {
  console.set_cursor_position(kCoefficientRow, entry_field_column(k));
  console.place_text(std::string(static_cast<std::size_t>(echoed_cells), ' '));
  console.end_line();
}

}  // namespace synthdiv::division
