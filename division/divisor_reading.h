#pragma once

#include <string>
#include <string_view>

#include "division/polynomial_reading.h"
#include "exact/rational.h"
#include "numtext/real.h"

namespace synthdiv::division {

// What a division is by: a root r, for x - r ("2", "-1/3"), or a divisor
// written as a linear polynomial ax + c ("2x - 1", "x + 3", "3x"), read
// both ways: as the screen's reals and exactly.
struct DivisorReading {
  bool linear = false;       // given as ax + c; then a and c below
  numtext::Real root = 0;    // r; for ax + c, -c/a in reals
  exact::Rational exact_root;
  numtext::Real a = 1;
  numtext::Real c = 0;
  exact::Rational exact_a = 1;
  exact::Rational exact_c = 0;
  bool fraction = false;  // a number of it was written as a fraction
  std::string error;        // to follow the quoted text, or a whole line (see below)
  std::string exact_error;  // a whole line: only the exact reading failed
};

// `number` says where it stands in a message: "(root 2)", or "(divisor 2)"
// for one written with x. `error` is a whole line:
//   "\"2y\" is not a number (root 2)"
//   "\"x^2 + 1\" is not linear: only divisors ax - b are divided synthetically (divisor 2)"
//   "the divisor \"2x -\": nothing follows the last \"-\" (term 2 of the polynomial) (divisor 1)"
DivisorReading read_divisor(std::string_view text, int number);

}  // namespace synthdiv::division
