#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "division/plain_text.h"
#include "division/quoted_text.h"
#include "division/strict_number.h"
#include "division/synthetic_division.h"

// What the polynomial readers share of a polynomial's text and of what
// they say about it.
namespace synthdiv::division {

inline constexpr int kHighestDegree = kMaxCoefficients - 1;

inline bool is_x(char c) { return c == 'x' || c == 'X'; }

// Whether text[i] is a + or - that joins terms, not the sign of an
// exponent ("1e-3"), of a denominator ("1/-2") or of a power ("x^-1").
inline bool joins_terms(std::string_view text, std::size_t i) {
  if (i == 0 || i >= text.size() || !is_sign(text[i])) return false;
  const char before = text[i - 1];
  const bool exponent_sign = (before == 'e' || before == 'E' || before == 'd' || before == 'D') && i >= 2 &&
                             (is_digit(text[i - 2]) || text[i - 2] == '.');
  return !exponent_sign && before != '/' && before != '^';
}

inline std::string degree_error(std::string_view degree) {
  return "degree " + std::string(degree) + " is more than the " + std::to_string(kHighestDegree) +
         " the screen holds";
}

// The terms of one power, as a message names them.
inline std::string like_terms(long long power) {
  if (power == 0) return "the constant terms";
  if (power == 1) return "the terms in x";
  return "the terms in x^" + std::to_string(power);
}

// The text as given that plain.text()[begin, end) came from, without the
// blanks around it, quoted for a message. A line break inside it is shown
// as the blank it reads as, so that every message stays one line.
inline std::string quoted_part(const PlainText& plain, std::size_t begin, std::size_t end) {
  const std::string& text = plain.text();
  while (begin < end && is_blank(text[begin])) ++begin;
  while (end > begin && is_blank(text[end - 1])) --end;
  std::string part(plain.original(begin, end));
  for (char& c : part) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return division::quoted(part);
}

}  // namespace synthdiv::division
