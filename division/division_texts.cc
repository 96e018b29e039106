/*
 * Holds a division as the texts of its numbers and builds from them the quotient, the divisor and
 * the two sides of the equation. Whether `scale` is set decides between the forms ax - b and x - r
 * throughout.
 */
#include "division/division_texts.h"

#include <algorithm>

namespace synthdiv::division {

bool DivisionTexts::overflowed() const {
  return std::find(product_overflowed.begin(), product_overflowed.end(), true) != product_overflowed.end() ||
         std::find(sum_overflowed.begin(), sum_overflowed.end(), true) != sum_overflowed.end();
}

std::vector<TermNumber> DivisionTexts::quotient() const {
  if (scale) return scaled;
  // The last value is the remainder, so it is dropped; the empty check keeps the iterator from
  // stepping before the beginning.
  return {values.begin(), values.end() - (values.empty() ? 0 : 1)};
}

std::string DivisionTexts::divisor_in(const TermStyle& style) const {
  return scale ? divisor_text(*scale, constant, style) : divisor_text(root, style);
}

EquationSides equation_sides(const DivisionTexts& division, const TermStyle& style) {
  const std::string divisor = division.divisor_in(style);
  std::vector<TermNumber> rest = division.quotient();
  // Needs at least one value. With 3 coefficients the powers run from 3 - 2 = 1 down to -1, and
  // the remainder lands on that last place, as remainder over divisor.
  rest.push_back(division.values.back());
  std::string inside = terms_text(rest, division.count() - 2, divisor, style);
  // When no term is written, a 0 stands between the brackets instead of nothing.
  if (inside.empty()) inside = style.magnitude(TermNumber{false, true, "0", false, false}, false);
  return {polynomial_text(division.coefficients, style),
          divisor + std::string(style.open) + inside + std::string(style.close)};
}

// Leaves `scale` unset, so the result reads as a division by x - r until a caller fills in the
// scaled parts.
DivisionTexts division_texts(const Division& division) {
  DivisionTexts texts;
  texts.root = term_number(division.root);
  texts.divisor = divisor_text(texts.root);
  for (int k = 0; k < division.count; ++k) {
    const DivisionColumn& column = division.column(k);
    texts.coefficients.push_back(term_number(division.coefficients[static_cast<std::size_t>(k)]));
    texts.products.push_back(term_number(column.product));
    texts.values.push_back(term_number(column.value));
    texts.product_overflowed.push_back(column.product_overflowed);
    texts.sum_overflowed.push_back(column.sum_overflowed);
  }
  return texts;
}

}  // namespace synthdiv::division
