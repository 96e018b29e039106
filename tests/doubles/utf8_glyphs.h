#pragma once

// For the tests of the printed forms: the glyphs of code page 437 cells in
// UTF-8, as the devices give them for a UTF-8 locale, without the devices.

#include <cstdint>

#include "console/cp437.h"
#include "console/screen_text.h"

namespace synthdiv::console {

inline GlyphTable utf8_glyphs() {
  GlyphTable table;
  for (int byte = 0; byte < 256; ++byte) table[static_cast<std::size_t>(byte)] = cp437::glyph(static_cast<std::uint8_t>(byte));
  return table;
}

}  // namespace synthdiv::console
