#pragma once

#include <string_view>

#include "numtext/real.h"

namespace synthdiv::numtext {

// The number a text begins with; never fails: a text without a number reads
// as 0. "3/4" reads as 3, "1E4932" as 2^127, "&HFFFF" as -1.
Real number_reading(std::string_view text);

}  // namespace synthdiv::numtext
