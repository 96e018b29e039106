#pragma once

#include <string>
#include <vector>

#include "console/console.h"
#include "numtext/real.h"

namespace synthdiv::division {

// The two equation rows of one division, written as
//   x^3 - 6x^2 + 11x - 6 =
//   (x - 2)(x^2 - 4x + 3)
// Terms are collected column by column while the tableau computes, then laid
// out by finish: each term is one text, one blank between terms, and a term
// that does not fit in the rest of its row starts the next row at column 1,
// so a long polynomial flows over several rows instead of overwriting
// itself. The factored form starts on the row after the dividend's "=".
class EquationRows {
 public:
  EquationRows(const numtext::Real& root, int count);

  // Column k's dividend term (coefficient a) and quotient or remainder term
  // (running value s); a zero value gives no term.
  void write_column(int k, const numtext::Real& a, const numtext::Real& s);

  // Writes both rows on the console, then ends the line.
  void finish(console::Console& console) const;

 private:
  numtext::Real root_;
  int count_;
  std::vector<std::string> dividend_terms_;
  std::vector<std::string> factored_terms_;
};

}  // namespace synthdiv::division
