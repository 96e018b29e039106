#include "division/equation_rows.h"

#include "division/equation_layout.h"
#include "division/screen_map.h"
#include "division/signed_terms.h"

namespace synthdiv::division {

EquationRows::EquationRows(const numtext::Real& root, int count) : root_(root), count_(count) {}

void EquationRows::write_column(int k, const numtext::Real& a, const numtext::Real& s) {
  const std::string divisor = divisor_text(root_);
  if (a != 0) dividend_terms_.push_back(term_text(k, count_ - 1 - k, term_number(a), divisor));
  if (s != 0) factored_terms_.push_back(term_text(k, count_ - 2 - k, term_number(s), divisor));
}

// At most eight terms of under 60 columns each per row flow into fewer than
// eight rows apiece, so both rows stay well inside the screen.
void EquationRows::finish(console::Console& console) const {
  const EquationTexts equation{dividend_terms_, divisor_text(root_), factored_terms_};
  lay_out_equation(equation, kDividendRow, [&console](int row, int column, const std::string& text) {
    console.set_cursor_position(row, column);
    console.write_text(text);
  });
  console.end_line();
}

}  // namespace synthdiv::division
