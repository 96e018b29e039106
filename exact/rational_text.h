#pragma once

#include <string>

#include "exact/rational.h"

namespace synthdiv::exact {

// Lowest terms, the sign in front, no "/1" for a whole number:
//   -26/27, 4, 0, 1/3
std::string fraction_text(const Rational& value);

// Whether the value's decimal comes to an end: its denominator has no prime
// factor but 2 and 5. 1/8 and -5/2 do, 1/3 and 1/6 do not.
bool terminates(const Rational& value);

// The decimal that comes to an end, every digit of it: a 0 before the point
// of a value below 1, no trailing zeros, no exponent, the sign in front.
//   1/8 -> 0.125, -5/2 -> -2.5, 40 -> 40, 0 -> 0, 1/10^20 -> 0.00000000000000000001
// A value whose decimal never ends (1/3) stops the program (FatalError,
// FailingPlace::kDecimalText): ask terminates() first.
std::string decimal_text(const Rational& value);

}  // namespace synthdiv::exact
