#include "division/quoted_text.h"

namespace synthdiv::division {

std::string quoted(std::string_view text, char quote) {
  if (text.size() <= kMostQuoted) return quote + std::string(text) + quote;
  std::size_t cut = kMostQuoted;
  // Back to the start of a character, never into the middle of one.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return quote + std::string(text.substr(0, cut)) + "..." + quote + " (cut from " + std::to_string(text.size()) +
         " bytes)";
}

}  // namespace synthdiv::division
