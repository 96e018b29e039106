#pragma once

#include <array>

#include "numtext/arithmetic_faults.h"
#include "numtext/real.h"

namespace synthdiv::division {

// Places 0..count-1 hold the dividend's coefficients, highest power first;
// place 8 is never filled.
using CoefficientList = std::array<numtext::Real, 9>;
inline constexpr int kMaxCoefficients = 8;

// One column of a division by (x - root), as it was worked out: the product
// of the root and the value before it, then that product plus the
// coefficient. Each is one rounding; a step whose result would pass the
// largest real keeps the value the variable held before (so no infinity
// ever reaches a field), and the column says so.
struct DivisionColumn {
  numtext::Real product = 0;
  numtext::Real value = 0;  // the running value; the last column's is the remainder
  bool product_overflowed = false;
  bool sum_overflowed = false;
};

// A division worked out once: what the screen, the steps and the sheets
// all show of it.
struct Division {
  CoefficientList coefficients{};
  int count = 0;
  numtext::Real root = 0;
  std::array<DivisionColumn, kMaxCoefficients> columns{};

  const DivisionColumn& column(int k) const { return columns[static_cast<std::size_t>(k)]; }
  const numtext::Real& remainder() const { return column(count - 1).value; }
  // The running values as a list, for the writers of polynomials.
  CoefficientList values() const;
  // Whether any product or sum was too large for the reals.
  bool overflowed() const;
};

// Divides, column by column; an overflow also goes on the run's fault
// record, whose pending code the fatal error report names.
Division divide(const CoefficientList& coefficients, int count, const numtext::Real& root,
                numtext::ArithmeticFaults& faults);

}  // namespace synthdiv::division
