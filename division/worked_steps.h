#pragma once

#include <string>

#include "division/division_texts.h"
#include "division/synthetic_division.h"

namespace synthdiv::division {

// One division told in plain sentences, one per line, each ended by a line
// feed, for a student who wants to know where each number comes from and
// for a screen reader, which cannot read a box-drawn tableau. The numbers
// are those of the division the tableau shows, so every number here is the
// canonical text of the very value in the tableau's cell, in full even
// where the cell is too narrow for it. For x^3 - 6x^2 + 11x - 6 and root 2:
//
//   Divide x^3 - 6x^2 + 11x - 6 by (x - 2): the root is 2.
//   Column 1: bring down the leading coefficient, 1.
//   Column 2: multiply the root 2 by the last value 1 to get 2, then add the coefficient -6 to get -4.
//   Column 3: multiply the root 2 by the last value -4 to get -8, then add the coefficient 11 to get 3.
//   Column 4: multiply the root 2 by the last value 3 to get 6, then add the coefficient -6 to get 0.
//   The last value, 0, is the remainder: P(2) = 0, so (x - 2) is a factor.
//   The values before it, 1, -4 and 3, are the coefficients of the quotient: x^2 - 4x + 3.
//   So x^3 - 6x^2 + 11x - 6 = (x - 2)(x^2 - 4x + 3).
//
// Where a product or sum was too large for the program's numbers the
// tableau keeps the value before it, and the sentence says so.
std::string worked_steps(const Division& division);

// How sentences that mix words and formulas are set down: the plain style
// writes both as they are, one sentence a line; a typeset one sets each
// formula in math and keeps its words safe from the typesetter.
struct ProseStyle {
  const TermStyle* terms;
  std::string (*math)(std::string_view formula);
  std::string (*words)(std::string_view words);
  std::string_view line_end;  // after each sentence
  std::string_view ellipsis;  // a list cut short
  std::string_view times;     // a product of two numbers
};
extern const ProseStyle kPlainProse;

// The same sentences from a division's texts, whatever its numbers; a
// divisor ax - b tells of the rescaling by a.
std::string worked_steps(const DivisionTexts& division, const ProseStyle& style = kPlainProse);

}  // namespace synthdiv::division
