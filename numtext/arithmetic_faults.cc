#include "numtext/arithmetic_faults.h"

#include <cmath>

namespace synthdiv::numtext {
namespace {

// A non-finite result from finite operands is an overflow; a NaN can only
// come from an operand that was not a proper real to begin with.
bool store_if_finite(ArithmeticFaults& faults, Real& destination, const Real& result) {
  if (std::isfinite(result)) {
    destination = result;
    return true;
  }
  faults.record(std::isnan(result) ? kInvalidOperationCode : kOverflowCode);
  return false;
}

}  // namespace

bool assign_sum(ArithmeticFaults& faults, Real& destination, const Real& a, const Real& b) {
  return store_if_finite(faults, destination, a + b);
}

bool assign_product(ArithmeticFaults& faults, Real& destination, const Real& a, const Real& b) {
  return store_if_finite(faults, destination, a * b);
}

bool assign_quotient(ArithmeticFaults& faults, Real& destination, const Real& dividend, const Real& divisor) {
  if (divisor == 0) {
    faults.record(kDivisionByZeroCode);  // also 0/0
    return false;
  }
  return store_if_finite(faults, destination, dividend / divisor);
}

}  // namespace synthdiv::numtext
