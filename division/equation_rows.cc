#include "division/equation_rows.h"

#include "console/text_layout.h"
#include "division/screen_map.h"
#include "division/signed_terms.h"

namespace synthdiv::division {
namespace {

// Writes texts one after another from a starting row, each as write text
// would place it, with the blank between terms; a text that does not fit in
// the rest of its row starts the next one.
class RowFlow {
 public:
  RowFlow(console::Console& console, int row) : console_(console), row_(row) {}

  void add(const std::string& text, bool blank_before) {
    const int length = static_cast<int>(text.size());
    int column = next_column_ + (blank_before && next_column_ > 1 ? 1 : 0);
    if (console::starts_next_row(column, length)) {
      ++row_;
      column = 1;
    }
    console_.set_cursor_position(row_, column);
    console_.write_text(text);
    next_column_ = column + length;
  }

  int row() const { return row_; }

 private:
  console::Console& console_;
  int row_;
  int next_column_ = 1;
};

}  // namespace

EquationRows::EquationRows(const numtext::Real& root, int count) : root_(root), count_(count) {}

void EquationRows::write_column(int k, const numtext::Real& a, const numtext::Real& s) {
  const std::string divisor = divisor_text(root_);
  if (a != 0) dividend_terms_.push_back(term_text(k, count_ - 1 - k, term_number(a), divisor));
  if (s != 0) factored_terms_.push_back(term_text(k, count_ - 2 - k, term_number(s), divisor));
}

// At most eight terms of under 60 columns each per row flow into fewer than
// eight rows apiece, so both rows stay well inside the screen.
void EquationRows::finish(console::Console& console) const {
  // A polynomial without a single nonzero term still reads as an equation.
  RowFlow dividend(console, kDividendRow);
  if (dividend_terms_.empty()) dividend.add("0", true);
  for (const std::string& term : dividend_terms_) dividend.add(term, true);
  dividend.add("=", true);

  RowFlow factored(console, dividend.row() + 1);
  factored.add(divisor_text(root_) + "(", false);
  if (factored_terms_.empty()) factored.add("0", false);
  bool first = true;
  for (const std::string& term : factored_terms_) {
    factored.add(term, !first);
    first = false;
  }
  factored.add(")", false);
  console.end_line();
}

}  // namespace synthdiv::division
