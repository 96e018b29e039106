/*
 * Picks a codeset from the text of a locale name, given directly or taken from the first non-empty
 * environment variable.
 */
#include "devices/codeset.h"

#include <cstdlib>

namespace synthdiv::devices {

Codeset codeset_of_locale_name(std::string_view name) {
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return Codeset::kSingleByte;
  std::string_view codeset = name.substr(dot + 1);
  codeset = codeset.substr(0, codeset.find('@'));
  // `rest` holds what is still to be matched: "UTF-80" finds it empty at the 0, and "UTF" ends
  // with "8" left over, so both are single-byte.
  std::string_view rest = "utf8";
  for (char c : codeset) {
    if (c == '-') continue;
    const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    if (rest.empty() || lower != rest.front()) return Codeset::kSingleByte;
    rest.remove_prefix(1);
  }
  return rest.empty() ? Codeset::kUtf8 : Codeset::kSingleByte;
}

Codeset codeset_of_environment() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return codeset_of_locale_name(value);
  }
  return Codeset::kSingleByte;
}

}  // namespace synthdiv::devices
