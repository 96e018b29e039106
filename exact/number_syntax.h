#pragma once

#include <optional>
#include <string_view>
#include <variant>

namespace synthdiv::exact {

// A number as the divide command reads it, cut into its written parts;
// nothing is computed yet. The parts are views into the text read.

// [sign] digits [. digits] [E|e|D|d [sign] digits]: at least one digit
// before or after the point; the exponent's letter may stand without
// digits ("1e" is 1), as the entry fields read it.
struct DecimalPart {
  bool negative = false;
  std::string_view whole_digits;     // before the point
  std::string_view fraction_digits;  // after it
  bool exponent_negative = false;
  std::string_view exponent_digits;
};

// &H (or &h) hexadecimal, &O, &o, &Q, &q or & alone octal, &B or &b
// binary, then at least one digit of that base. No sign.
struct RadixPart {
  unsigned base = 16;
  std::string_view digits;
};

// The value of a digit of the &H, &O and &B forms, 0 to 15; -1 for a
// character that is none.
inline int radix_digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

using NumberPart = std::variant<DecimalPart, RadixPart>;

// A number, or a fraction a/b of two: the "/" between them with nothing
// else, and the part after it may have a sign of its own ("1/-2").
struct NumberSyntax {
  NumberPart numerator;
  std::optional<NumberPart> denominator;
};

// The parts of a text that is wholly a number or fraction, blanks around it
// already taken off; nullopt for any other text: "12x", "1,5", "3/", "3/ 4",
// "- 5", "-&H1F", "", "1/2/3".
std::optional<NumberSyntax> number_syntax(std::string_view text);

}  // namespace synthdiv::exact
