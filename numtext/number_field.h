#pragma once

#include <string>

#include "numtext/real.h"

namespace synthdiv::numtext {

// The text of a right-aligned number field of `width` columns: the value
// printed through a mask derived from its canonical text. It can be wider
// than the field (marked with a leading "%"); the caller writes it.
std::string number_field_text(const Real& value, int width);

}  // namespace synthdiv::numtext
