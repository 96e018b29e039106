#pragma once

#include <string>
#include <string_view>

#include "numtext/decimal_form.h"
#include "numtext/real.h"

namespace synthdiv::numtext {

// The value printed under a format mask: "#" is a digit position, the first
// "." the decimal point; the digit field runs from the mask's first
// character to the first other character. The value is rounded, halves away
// from zero judged on its 18-digit form, to the field's decimals and
// right-aligned in it:
//   "#####.#", -2.5      -> "   -2.5"      ".######", 1/3    -> ".333333"
//   "#.#####", -1/3      -> "-.33333"      "#.#####", 1/30   -> "0.03333"
// A value that does not fit is never cut: the text grows and "%" goes first.
//   "#######", 12345678  -> "%12345678"    ".######", 0.99999999 -> "%1.000000"
// A magnitude too large for the field's digits takes a decimal exponent:
//   "#.#E+##", 1.5e20    -> "%1.5E+20E"    (the "E" after the field is copied)
// The characters after the digit field are copied up to the start of
// another field ("#", "!", "&", "+#", ".#", ...); "_" copies the next one.
// A mask without a digit position is the fatal error report, code 5; a
// value that is not a finite real, code 6.
std::string format_with_mask(std::string_view mask, const Real& value);

// The same for a value already in its 18-digit form (decimal_form.h).
std::string format_with_mask(std::string_view mask, const DecimalForm& form);

}  // namespace synthdiv::numtext
