#pragma once

#include <string>
#include <vector>

#include "division/division_texts.h"

namespace synthdiv::division {

// A division as text in the screen's layout, for a reader or a file rather
// than the 25 x 80 screen: the title, the root and the coefficients, the
// products, the rule and the running values, then the equation. Every
// column is as wide as its widest text and at least the screen's field, so
// no number is cut or marked; a division too wide for 80 columns gives
// longer rows. A divisor ax - b adds, under the values, the row of the
// quotient's coefficients divided by a ("/ 2"), and the equation is written
// with the divisor as given.
//
//   Synthetic Division
//        1/2│      2       3       0      -1
//           │      0       1       2       1
//           └────────────────────────────────
//                  2       4       2       0
//        / 2       1       2       1
//
//   2x^3 + 3x^2 - 1 =
//   (2x - 1)(x^2 + 2x + 1)
//
// Whole numbers within the fields come out as the screen shows them. The
// lines are code page 437 bytes, as the screen's cells are; each ends in a
// line feed.
std::string tableau_text(const DivisionTexts& division);

}  // namespace synthdiv::division
