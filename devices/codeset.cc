#include "devices/codeset.h"

#include <langinfo.h>
#include <locale.h>

#include <cstring>

namespace synthdiv::devices {

Codeset codeset_of_environment() {
  // A locale object of its own, so nothing else in the program (character
  // classes, number reading) sees a locale change.
  locale_t locale = ::newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) return Codeset::kSingleByte;
  const char* name = ::nl_langinfo_l(CODESET, locale);
  const bool utf8 = name != nullptr && (std::strcmp(name, "UTF-8") == 0 || std::strcmp(name, "utf8") == 0);
  ::freelocale(locale);
  return utf8 ? Codeset::kUtf8 : Codeset::kSingleByte;
}

}  // namespace synthdiv::devices
