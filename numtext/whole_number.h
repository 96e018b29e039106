#pragma once

#include <cstdint>

#include "numtext/real.h"

namespace synthdiv::numtext {

// Lengths, positions, counts, columns and widths: a signed 16-bit integer.
using WholeNumber = std::int16_t;

// Every whole number is a real exactly.
inline Real real_from_whole_number(WholeNumber w) { return w; }

// The real rounded to the nearest whole number, ties to even (2.5 -> 2,
// -32768.5 -> -32768). A value that does not fit, or is not a number, is an
// arithmetic fault (pending code 6): destination keeps its value and the
// result is false.
bool assign_whole_number(WholeNumber& destination, const Real& value);

}  // namespace synthdiv::numtext
