#include "numtext/arithmetic_faults.h"

#include "numtext/real_bits.h"

namespace synthdiv::numtext {
namespace {

// A non-finite result from finite operands is an overflow (an infinity: its
// significand is the integer bit alone); a NaN can only come from an
// operand that was not a proper real to begin with.
bool store_if_finite(ArithmeticFaults& faults, Real& destination, const Real& result) {
  if (is_finite_real(result)) {
    destination = result;
    return true;
  }
  const bool not_a_number = (bits_of(result).significand << 1) != 0;
  faults.record(not_a_number ? kInvalidOperationCode : kOverflowCode);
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
