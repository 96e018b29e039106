/*
 * Rewrites typeset characters as the ASCII ones the readers take, in one pass from left to right,
 * and notes for each byte written where its source began. Those offsets let original() turn a
 * range of the rewritten text back into the user's own words. The object keeps only a view of the
 * original, which must outlive it.
 */
#include "division/plain_text.h"

#include <array>

namespace synthdiv::division {
namespace {

struct Replacement {
  std::string_view utf8;
  char ascii;
};

constexpr std::array<Replacement, 5> kReplacements{{
    {"\u2212", '-'},
    {"\u2013", '-'},
    {"\u00B7", '*'},
    {"\u00D7", '*'},
    {"\u00A0", ' '},
}};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kSuperscriptMinus = "\u207B";
// The superscript digits 0 to 9: Latin-1 has 1, 2 and 3, the others stand
// in the block of superscripts.
constexpr std::array<std::string_view, 10> kSuperscriptDigits{
    "\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074", "\u2075", "\u2076", "\u2077", "\u2078", "\u2079",
};

// The digit whose superscript starts text[i], or -1.
int superscript_digit_at(std::string_view text, std::size_t i) {
  // A digit's place in the array is its value. The sequences are two or three bytes long, so a
  // caller advances by the entry's size.
  for (std::size_t digit = 0; digit < kSuperscriptDigits.size(); ++digit) {
    if (text.substr(i).starts_with(kSuperscriptDigits[digit])) return static_cast<int>(digit);
  }
  return -1;
}

}  // namespace

// For "x²", three bytes long, text_ becomes "x^2" and origin_ 0, 1, 1, 3: the "^" and the 2 share
// one source.
PlainText::PlainText(std::string_view original) : original_(original) {
  std::size_t i = original.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  const auto put = [&](char c, std::size_t from) {
    text_ += c;
    origin_.push_back(from);
  };
  while (i < original.size()) {
    // Where char is signed, bytes from 0x80 up are negative and would pass as ASCII without the
    // cast.
    if (static_cast<unsigned char>(original[i]) < 0x80) {
      put(original[i], i);
      ++i;
      continue;
    }
    const std::string_view rest = original.substr(i);
    // A power in superscripts: one "^" for the whole run.
    const bool minus = rest.starts_with(kSuperscriptMinus);
    if (minus || superscript_digit_at(original, i) >= 0) {
      put('^', i);
      if (minus) {
        put('-', i);
        i += kSuperscriptMinus.size();
      }
      while (i < original.size()) {
        const int digit = superscript_digit_at(original, i);
        if (digit < 0) break;
        put(static_cast<char>('0' + digit), i);
        i += kSuperscriptDigits[static_cast<std::size_t>(digit)].size();
      }
      continue;
    }
    bool replaced = false;
    for (const Replacement& replacement : kReplacements) {
      if (rest.starts_with(replacement.utf8)) {
        put(replacement.ascii, i);
        i += replacement.utf8.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) {
      put(original[i], i);
      ++i;
    }
  }
  // The extra entry lets a range end at text().size(), even when the text is empty.
  origin_.push_back(original.size());
}

// Needs begin <= end <= text().size(). In "x^2" from "x²", the range [1, 3) gives back "²".
std::string_view PlainText::original(std::size_t begin, std::size_t end) const {
  const std::size_t from = origin_[begin];
  return original_.substr(from, origin_[end] - from);
}

}  // namespace synthdiv::division
