#include "division/entry_fields.h"

#include <string>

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

numtext::Real value_of_number_text(std::string_view text, numtext::ArithmeticFaults& faults) {
  numtext::Real value = numtext::number_reading(text);
  if (auto slash = text.find('/'); slash != std::string_view::npos) {
    const numtext::Real divisor = numtext::number_reading(text.substr(slash + 1));
    // A zero divisor or an out-of-range quotient is a fault: value stays.
    numtext::assign_quotient(faults, value, value, divisor);
  }
  return value;
}

namespace {

void blank_cells(console::Console& console, int column, int cells) {
  console.set_cursor_position(kCoefficientRow, column);
  console.place_text(std::string(static_cast<std::size_t>(cells), ' '));
}

}  // namespace

void erase_typed_text(console::Console& console, int k, int echoed_cells) {
  blank_cells(console, entry_field_column(k), echoed_cells);
  console.end_line();
}

void erase_divisor_text(console::Console& console, int echoed_cells) { blank_cells(console, 1, echoed_cells); }

}  // namespace synthdiv::division
