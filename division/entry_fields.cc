/*
 * Reads the coefficient and divisor fields from the console and turns the typed text into a
 * number, as a real or exactly. Both conversions split at the first "/" and take the number that
 * each part begins with, so they have to keep the same rules for empty, partial and zero parts.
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
  // The echo's length is used and not the text's, because the text returned can be shorter than
  // what was typed.
  console.place_text(std::string(static_cast<std::size_t>(console.last_line_echo().length), ' '));
  console.end_line();
  return text;
}

std::string read_divisor_text(console::Console& console) {
  console.set_cursor_position(kCoefficientRow, 1);
  return console.read_line();
}

// The real reader stops by itself at the "/". In "2/3/4" the part after the first slash is "3/4",
// which reads as 3, so the result is 2/3.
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

// The number a text begins with, as the entry fields find it, read exactly.
std::optional<exact::WrittenNumber> exact_leading_number(std::string_view text) {
  const std::size_t end = numtext::read_number(text).end;
  if (end == 0) return exact::WrittenNumber{0, exact::Notation::kDecimal, ""};
  // The exact reader gets just the characters the field's reader accepted: "12x" is passed on as
  // "12".
  const exact::NumberReading reading = exact::read_number(text.substr(0, end));
  if (const auto* number = std::get_if<exact::WrittenNumber>(&reading)) return *number;
  return std::nullopt;
}

}  // namespace

std::optional<exact::WrittenNumber> exact_value_of_number_text(std::string_view text) {
  std::optional<exact::WrittenNumber> value = exact_leading_number(text);
  const std::size_t slash = text.find('/');
  if (!value || slash == std::string_view::npos) return value;
  const std::optional<exact::WrittenNumber> divisor = exact_leading_number(text.substr(slash + 1));
  if (!divisor) return std::nullopt;
  if (divisor->value == 0) return value;  // the entry field keeps the part before the "/"
  // The notation is a fraction even where the quotient is whole: "12x/3" gives 4, marked as a
  // fraction.
  return exact::WrittenNumber{value->value / divisor->value, exact::Notation::kFraction, std::string(text)};
}

}  // namespace synthdiv::division
