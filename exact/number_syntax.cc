/*
 * Splits a text into the written pieces of a number or an a/b fraction. One index is shared by
 * both reads: each starts where the last stopped and leaves it on the first character it did not
 * take. The text is accepted only if that index reaches its end.
 */
#include "exact/number_syntax.h"

#include <cstddef>

namespace synthdiv::exact {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads one part from text[i] on and moves i past it; nullopt when no
// number starts there.
class PartReader {
 public:
  PartReader(std::string_view text, std::size_t& i) : text_(text), i_(i) {}

  std::optional<NumberPart> read() {
    if (peek() == '&') {
      ++i_;
      return radix_part();
    }
    return decimal_part();
  }

 private:
  // The end of the text reads as '\0', which matches none of the characters compared against, so
  // callers need no bounds check of their own.
  char peek() const { return i_ < text_.size() ? text_[i_] : '\0'; }

  std::string_view digits_while(bool (*is_part)(char)) {
    const std::size_t start = i_;
    while (i_ < text_.size() && is_part(text_[i_])) ++i_;
    return text_.substr(start, i_ - start);
  }

  std::optional<NumberPart> radix_part() {
    RadixPart part;
    switch (peek()) {
      case 'H': case 'h': part.base = 16; ++i_; break;
      case 'O': case 'o': case 'Q': case 'q': part.base = 8; ++i_; break;
      case 'B': case 'b': part.base = 2; ++i_; break;
      default: part.base = 8; break;  // octal digits straight after the "&"
    }
    const std::size_t start = i_;
    while (i_ < text_.size()) {
      const int digit = radix_digit_value(text_[i_]);
      // A digit too large for the base ends the part without failing it: "&B12" yields "1" and
      // leaves "2", which number_syntax then refuses as leftover text.
      if (digit < 0 || static_cast<unsigned>(digit) >= part.base) break;
      ++i_;
    }
    if (i_ == start) return std::nullopt;
    part.digits = text_.substr(start, i_ - start);
    return part;
  }

  std::optional<NumberPart> decimal_part() {
    DecimalPart part;
    // The index moves past a plus as well as a minus; only the minus sets the flag.
    if (peek() == '+' || peek() == '-') part.negative = text_[i_++] == '-';
    part.whole_digits = digits_while(is_digit);
    if (peek() == '.') {
      ++i_;
      part.fraction_digits = digits_while(is_digit);
    }
    // Refuses ".", "-" and "e5", while "5." and ".5" pass with one side empty.
    if (part.whole_digits.empty() && part.fraction_digits.empty()) return std::nullopt;
    const char letter = peek();
    if (letter == 'E' || letter == 'e' || letter == 'D' || letter == 'd') {
      ++i_;
      if (peek() == '+' || peek() == '-') part.exponent_negative = text_[i_++] == '-';
      part.exponent_digits = digits_while(is_digit);
    }
    return part;
  }

  std::string_view text_;
  std::size_t& i_;
};

}  // namespace

std::optional<NumberSyntax> number_syntax(std::string_view text) {
  std::size_t i = 0;
  std::optional<NumberPart> numerator = PartReader(text, i).read();
  if (!numerator) return std::nullopt;
  NumberSyntax syntax{*numerator, std::nullopt};
  if (i < text.size() && text[i] == '/') {
    ++i;
    syntax.denominator = PartReader(text, i).read();
    if (!syntax.denominator) return std::nullopt;
  }
  // For "1/2/3" the denominator ends at index 3 of 5, so the second "/" makes it no number.
  if (i != text.size()) return std::nullopt;
  return syntax;
}

}  // namespace synthdiv::exact
