#pragma once

#include <array>

#include "console/console.h"
#include "numtext/arithmetic_faults.h"
#include "numtext/real.h"

namespace synthdiv::division {

// Places 0..count-1 hold the dividend's coefficients, highest power first;
// place 8 is never filled.
using CoefficientList = std::array<numtext::Real, 9>;
inline constexpr int kMaxCoefficients = 8;

// Clears the screen and writes the title on row 1; the cursor goes to row 2.
void clear_to_title(console::Console& console);

// Rows 2 to 4: the bars, the corner, the coefficients so far and `segments`
// rule segments from column 10.
void draw_tableau_frame(console::Console& console, const CoefficientList& coefficients, int count,
                        int segments);

// Blanks rule segment k: the spare one under an entry field left empty.
void remove_rule_segment(console::Console& console, int k);

// The numbers one division by (x - root) computes, column by column: the
// product of the root and the running value before it, then that product
// plus the coefficient. Each is one rounding; an overflow keeps the value the
// variable held before (so no infinity ever reaches a field) and goes on the
// run's fault record.
struct DivisionColumns {
  CoefficientList products{};
  CoefficientList running_values{};  // the last one is the remainder
};
DivisionColumns divide_by_root(const numtext::Real& root, const CoefficientList& coefficients, int count,
                               numtext::ArithmeticFaults& faults);

// One division by (x - root): the root and coefficients on row 2, products
// on row 3, running values on row 5, and the equation on the rows below.
// A product or sum that overflows goes on the run's fault record.
void show_division(console::Console& console, const numtext::Real& root,
                   const CoefficientList& coefficients, int count, numtext::ArithmeticFaults& faults);

// The whole screen of one division, as the program shows it while it waits
// for a key: the title, the frame with one rule segment per coefficient,
// and the division.
void draw_division_screen(console::Console& console, const CoefficientList& coefficients, int count,
                          const numtext::Real& root, numtext::ArithmeticFaults& faults);

}  // namespace synthdiv::division
