#pragma once

#include <cstdint>

namespace synthdiv::devices {

// The character set a terminal speaks, as its locale says. It decides both
// how glyphs go out and how typed bytes are read: a UTF-8 terminal sends a
// character as several bytes; any other (Latin-1, ASCII) sends one byte.
enum class Codeset : std::uint8_t { kUtf8, kSingleByte };

// The codeset of the locale the environment names for character types
// (LC_ALL, LC_CTYPE, LANG), looked up without changing the program's own
// locale. A locale that is not installed counts as the C locale: ASCII.
Codeset codeset_of_environment();

}  // namespace synthdiv::devices
