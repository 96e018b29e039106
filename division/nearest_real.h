#pragma once

#include <optional>

#include "exact/rational.h"
#include "numtext/real.h"

namespace synthdiv::division {

// The real nearest to an exact value, ties to the even significand, as the
// hardware rounds a result: below 2^-16382 to the subnormals' coarser
// grid, then to zero (with the value's sign). nullopt for a value that
// rounds past the largest real, just under 1.19E+4932, where the hardware
// would give an infinity.
std::optional<numtext::Real> nearest_real(const exact::Rational& value);

}  // namespace synthdiv::division
