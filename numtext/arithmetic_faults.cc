#include "numtext/arithmetic_faults.h"

#include "numtext/real_bits.h"

namespace synthdiv::numtext {
namespace {

int pending_code = 0;

// A non-finite result from finite operands is an overflow (an infinity: its
// significand is the integer bit alone); a NaN can only come from an
// operand that was not a proper real to begin with.
bool store_if_finite(Real& destination, const Real& result) {
  if (is_finite_real(result)) {
    destination = result;
    return true;
  }
  const bool not_a_number = (bits_of(result).significand << 1) != 0;
  record_arithmetic_fault(not_a_number ? kInvalidOperationCode : kOverflowCode);
  return false;
}

}  // namespace

void record_arithmetic_fault(int code) {
  if (pending_code == 0) pending_code = code;
}

bool assign_sum(Real& destination, const Real& a, const Real& b) { return store_if_finite(destination, a + b); }

bool assign_product(Real& destination, const Real& a, const Real& b) {
  return store_if_finite(destination, a * b);
}

bool assign_quotient(Real& destination, const Real& dividend, const Real& divisor) {
  if (divisor == 0) {
    record_arithmetic_fault(kDivisionByZeroCode);  // also 0/0
    return false;
  }
  return store_if_finite(destination, dividend / divisor);
}

int pending_error_code() { return pending_code; }

void reset_pending_error_code() { pending_code = 0; }

}  // namespace synthdiv::numtext
