#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace synthdiv::console::cp437 {

// The code point a cell byte shows as. Bytes 0 and 0x20 are both a blank;
// the control range shows its pictographs, so no cell byte is ever sent to a
// terminal as a control code.
char32_t code_point(std::uint8_t byte);

// The same glyph as UTF-8, ready to write to a terminal (1 to 3 bytes).
std::string_view glyph(std::uint8_t byte);

// The cell byte whose glyph is `code_point`, for a character typed as UTF-8.
// The blank is 0x20, never 0.
std::optional<std::uint8_t> byte_for(char32_t code_point);

}  // namespace synthdiv::console::cp437
