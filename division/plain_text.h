#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace synthdiv::division {

// A polynomial as copied from a document or a web page, with the characters
// typesetting puts there turned into those the readers take, and a way back
// to the text as given, for messages to quote what the user wrote:
//   U+2212 minus sign, U+2013 en dash      -> "-"
//   U+00B7 middle dot, U+00D7 times sign   -> "*"
//   U+00A0 no-break space                  -> " "
//   a run of superscript digits, "²", "¹⁰" -> "^2", "^10" (U+207B "⁻" may
//                                             lead the run, as "-")
//   a UTF-8 byte-order mark at the start   -> nothing
// Every other byte stays as it is, so a text of plain ASCII is its own
// plain text.
class PlainText {
 public:
  explicit PlainText(std::string_view original);

  const std::string& text() const { return text_; }
  // The part of the original that text()[begin, end) came from.
  std::string_view original(std::size_t begin, std::size_t end) const;

 private:
  std::string_view original_;
  std::string text_;
  // Where each byte of text_ starts in the original, and one more: its end.
  std::vector<std::size_t> origin_;
};

}  // namespace synthdiv::division
