#pragma once

#include <cstdint>
#include <string_view>

namespace synthdiv::devices {

// The character set a terminal speaks, as its locale says. It decides both
// how glyphs go out and how typed bytes are read: a UTF-8 terminal sends a
// character as several bytes; any other (Latin-1, ASCII) sends one byte.
enum class Codeset : std::uint8_t { kUtf8, kSingleByte };

// The codeset a locale name says, as in "de_DE.UTF-8@euro" or "C.utf8":
// UTF-8 when the part after the dot (up to any '@') reads "utf8", in any
// case and with or without its hyphen; anything else, "C" and "POSIX"
// included, is single bytes.
Codeset codeset_of_locale_name(std::string_view name);

// The codeset of the locale the environment names for character types: the
// first of LC_ALL, LC_CTYPE and LANG that is set and not empty, or the C
// locale. Read from the name alone, with no locale data loaded and the
// program's own locale left as it is: loading the data would slow every
// start only to learn the codeset's name, and a statically linked program
// cannot load it at all.
Codeset codeset_of_environment();

}  // namespace synthdiv::devices
