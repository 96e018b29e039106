/*
 * Rounds before it checks the range, so 32767.4 is stored as 32767 while 32767.5 becomes 32768 and
 * is refused.
 */
#include "numtext/whole_number.h"

#include <limits>

#include "numtext/arithmetic_faults.h"

namespace synthdiv::numtext {

bool assign_whole_number(WholeNumber& destination, const Real& value) {
  const Real rounded = rounded_to_integer(value);
  // Negating the in-range test sends a NaN here too, since both its comparisons are false; the
  // cast below needs a value that fits.
  if (!(rounded >= std::numeric_limits<WholeNumber>::min() && rounded <= std::numeric_limits<WholeNumber>::max())) {
    record_arithmetic_fault(kOverflowCode);
    return false;
  }
  destination = static_cast<WholeNumber>(rounded);
  return true;
}

}  // namespace synthdiv::numtext
