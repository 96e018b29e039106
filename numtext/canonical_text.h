#pragma once

#include <string>

#include "numtext/real.h"

namespace synthdiv::numtext {

// The shortest decimal text of at most 15 significant digits: "3", "-2.5",
// ".5", "1E+15", "3.33333333333333E-2". A value that is not finite is the
// fatal error report, code 6.
std::string canonical_number_text(const Real& value);

}  // namespace synthdiv::numtext
