/*
 * Divides by (x - root) with Horner's scheme: the running value times the root, plus the next
 * coefficient, gives the next running value. The overflow flags set on the way are what
 * overflowed() reads back.
 */
#include "division/synthetic_division.h"

namespace synthdiv::division {

CoefficientList Division::values() const {
  CoefficientList list{};
  for (int k = 0; k < count; ++k) list[static_cast<std::size_t>(k)] = column(k).value;
  return list;
}

bool Division::overflowed() const {
  for (int k = 0; k < count; ++k) {
    if (column(k).product_overflowed || column(k).sum_overflowed) return true;
  }
  return false;
}

Division divide(const CoefficientList& coefficients, int count, const numtext::Real& root,
                numtext::ArithmeticFaults& faults) {
  Division division;
  division.coefficients = coefficients;
  division.count = count;
  division.root = root;
  // Both outlive a column because an overflowing step leaves its variable at the previous column's
  // number, which the next step then works with.
  numtext::Real value = 0;
  numtext::Real product = 0;
  for (int k = 0; k < count; ++k) {
    DivisionColumn& column = division.columns[static_cast<std::size_t>(k)];
    column.product_overflowed = !numtext::assign_product(faults, product, root, value);
    column.sum_overflowed = !numtext::assign_sum(faults, value, product, coefficients[static_cast<std::size_t>(k)]);
    column.product = product;
    column.value = value;
  }
  return division;
}

}  // namespace synthdiv::division
