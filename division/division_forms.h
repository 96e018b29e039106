#pragma once

#include <string>

#include "division/division_texts.h"
#include "division/divisor_reading.h"
#include "division/polynomial_reading.h"
#include "numtext/arithmetic_faults.h"

namespace synthdiv::division {

// How a division's numbers are worked out for a command: in the screen's
// 80-bit reals, or exactly.
enum class Arithmetic { kScreen, kExact };

// One division as the text commands show it, in code page 437 bytes (the
// front writes each as its glyph): `tableau` is the screen itself for the
// reals by x - r, the tableau as text otherwise (exact numbers, or a
// divisor ax - b); `steps` the steps in words.
struct DivisionForms {
  std::string tableau;
  std::string steps;
};

// The division of `polynomial` by `divisor`, both read without error (for
// kExact without an exact error too). The reals' faults go on the run's
// record; a fatal error of a floor is thrown as it is.
// The steps are written only when `with_steps` asks for them.
DivisionForms division_forms(const PolynomialReading& polynomial, const DivisorReading& divisor,
                             Arithmetic arithmetic, bool with_steps, numtext::ArithmeticFaults& faults);

// The same division as the texts of its numbers, for a writer of another
// form; the reals' cells are their full canonical texts, as the tableau as
// text has them.
DivisionTexts division_texts(const PolynomialReading& polynomial, const DivisorReading& divisor,
                             Arithmetic arithmetic, numtext::ArithmeticFaults& faults);

}  // namespace synthdiv::division
