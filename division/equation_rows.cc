#include "division/equation_rows.h"

#include "console/text_layout.h"
#include "division/signed_terms.h"
#include "numtext/canonical_text.h"

namespace synthdiv::division {
namespace {

// Places texts one after another from a starting row, each where write text
// would put it, so the rows can be laid out before anything is written.
class RowFlow {
 public:
  explicit RowFlow(int row) : row_(row) {}

  void add(std::string text, bool blank_before, std::vector<PlacedText>& out) {
    const int length = static_cast<int>(text.size());
    int column = next_column_ + (blank_before && next_column_ > 1 ? 1 : 0);
    if (console::starts_next_row(column, length)) {
      ++row_;
      column = 1;
    }
    out.push_back({row_, column, std::move(text)});
    next_column_ = column + length;
  }

  int row() const { return row_; }

 private:
  int row_;
  int next_column_ = 1;
};

}  // namespace

EquationRows::EquationRows(const numtext::Real& root, int count) : root_(root), count_(count) {}

// The coefficient text depends on the column and on the power after it: the
// leading form belongs to column 0, and a number stands in full where no
// power of x follows it (a constant term or the remainder).
std::string EquationRows::term_text(int k, int power, const numtext::Real& value) const {
  std::string text;
  if (k == 0) {
    text = power >= 1 ? leading_coefficient_text(value) : numtext::canonical_number_text(value);
  } else {
    text = power >= 1 ? signed_coefficient_text(value) : signed_term_text(value);
  }
  if (power >= 2) {
    text += "x^" + std::to_string(power);
  } else if (power == 1) {
    text += "x";
  } else if (power == -1) {
    text += "/(x " + signed_term_text(-root_) + ")";
  }
  return text;
}

void EquationRows::write_column(int k, const numtext::Real& a, const numtext::Real& s) {
  if (a != 0) dividend_terms_.push_back(term_text(k, count_ - 1 - k, a));
  if (s != 0) factored_terms_.push_back(term_text(k, count_ - 2 - k, s));
}

std::vector<PlacedText> EquationRows::layout() const {
  std::vector<PlacedText> out;
  // A polynomial without a single nonzero term still reads as an equation.
  RowFlow dividend(kDividendRow);
  if (dividend_terms_.empty()) dividend.add("0", true, out);
  for (const std::string& term : dividend_terms_) dividend.add(term, true, out);
  dividend.add("=", true, out);

  RowFlow factored(dividend.row() + 1);
  factored.add("(x " + signed_term_text(-root_) + ")(", false, out);
  if (factored_terms_.empty()) factored.add("0", false, out);
  bool first = true;
  for (const std::string& term : factored_terms_) {
    factored.add(term, !first, out);
    first = false;
  }
  factored.add(")", false, out);
  return out;
}

// At most eight terms of under 60 columns each per row flow into fewer than
// eight rows apiece, so the layout stays well inside the screen.
void EquationRows::finish(console::Console& console) const {
  for (const PlacedText& piece : layout()) {
    console.set_cursor_position(piece.row, piece.column);
    console.write_text(piece.text);
  }
  console.end_line();
}

}  // namespace synthdiv::division
