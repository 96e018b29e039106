#pragma once

// For the tests of the printed forms: a screen as UTF-8 rows, as the text
// the program prints shows it, without the devices that print it.

#include <string>

#include "console/cp437.h"
#include "console/screen.h"
#include "console/screen_text.h"

namespace synthdiv::console {

inline std::string screen_rows(const Screen& screen) { return screen_text(screen, cp437::glyph); }

}  // namespace synthdiv::console
