#include "division/division_texts.h"

#include <algorithm>

namespace synthdiv::division {

bool DivisionTexts::overflowed() const {
  return std::find(product_overflowed.begin(), product_overflowed.end(), true) != product_overflowed.end() ||
         std::find(sum_overflowed.begin(), sum_overflowed.end(), true) != sum_overflowed.end();
}

std::vector<TermNumber> DivisionTexts::quotient() const {
  if (scale) return scaled;
  return {values.begin(), values.end() - (values.empty() ? 0 : 1)};
}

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
