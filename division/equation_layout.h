#pragma once

#include <string>
#include <vector>

#include "console/text_layout.h"

namespace synthdiv::division {

// The equation of a division as texts: the dividend's terms, then the
// divisor and the factored form's terms.
//   x^3 - 6x^2 + 11x - 6 =
//   (x - 2)(x^2 - 4x + 3)
struct EquationTexts {
  std::vector<std::string> dividend_terms;  // none: the dividend is "0"
  std::string divisor;
  std::vector<std::string> factored_terms;  // none: "(x - 2)(0)"
};

// Where each text of the equation goes, as the screen lays it out: each
// term is one text, one blank between terms, and a term that does not fit
// in the rest of its row (the text layout rule) starts the next row at
// column 1, so a long polynomial flows over several rows. The factored form
// starts on the row after the dividend's "=". `place(row, column, text)`
// is called for each text in order, from `first_row` on.
template <class Place>
void lay_out_equation(const EquationTexts& equation, int first_row, const Place& place) {
  int row = first_row;
  int next_column = 1;
  const auto add = [&](const std::string& text, bool blank_before) {
    const int length = static_cast<int>(text.size());
    int column = next_column + (blank_before && next_column > 1 ? 1 : 0);
    if (console::starts_next_row(column, length)) {
      ++row;
      column = 1;
    }
    place(row, column, text);
    next_column = column + length;
  };
  // A polynomial without a single nonzero term still reads as an equation.
  if (equation.dividend_terms.empty()) add("0", true);
  for (const std::string& term : equation.dividend_terms) add(term, true);
  add("=", true);

  ++row;
  next_column = 1;
  add(equation.divisor + "(", false);
  if (equation.factored_terms.empty()) add("0", false);
  bool first = true;
  for (const std::string& term : equation.factored_terms) {
    add(term, !first);
    first = false;
  }
  add(")", false);
}

}  // namespace synthdiv::division
