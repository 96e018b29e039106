#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "exact/number_reading.h"
#include "numtext/real.h"

namespace synthdiv::division {

// One number given as text, read strictly: the whole text must be a number
// as the entry fields read it (decimals, exponents, the &H/&O/&B forms) or
// a fraction a/b of two such numbers. Blanks around it are allowed, nothing
// else: "12x", "1,5", "3/" and "" are not numbers, where an entry field
// would quietly read their first number or 0.
//
// `problem` is empty when `value` holds the number; otherwise it says what
// is wrong, to follow the quoted text: "is not a number", "divides by zero"
// (a fraction whose part after the "/" is 0, where an entry field would
// keep the part before it), "is out of range" (a quotient beyond the
// largest real).
//
// The same text is also read exactly, as written (`written`): 0.1 is 1/10.
// Where that reading fails and the real's does not (an exponent past 4932
// either way, more digits than an exact number keeps, an &H form of more
// than 16 bits), `exact_error` is the whole line that says so, for the
// commands that work exactly.
struct StrictNumber {
  numtext::Real value = 0;
  std::string problem;
  exact::WrittenNumber written;
  std::string exact_error;
};
StrictNumber read_strict_number(std::string_view text);

// The number, or fraction of two, that stands in `text` from text[i] on,
// for the readers of polynomials; moves i past it. nullopt when no number
// starts there or a "/" has no number right after it. The readers call it
// where a digit, "." or "&" stands: their signs join terms.
std::optional<StrictNumber> read_number_or_fraction(std::string_view text, std::size_t& i);

// The characters the polynomial readers take as blanks, as they take them.
inline bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
inline bool is_digit(char c) { return c >= '0' && c <= '9'; }
inline bool is_sign(char c) { return c == '+' || c == '-'; }
// What a number can begin with once its sign is read.
inline bool starts_number(char c) { return is_digit(c) || c == '.' || c == '&'; }

std::string_view trimmed(std::string_view text);

}  // namespace synthdiv::division
