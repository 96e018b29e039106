#include "division/strict_number.h"

#include "numtext/arithmetic_faults.h"
#include "numtext/number_reading.h"

namespace synthdiv::division {
namespace {

// A number at the start of `text`, as far as it goes; nullopt when the text
// holds none there.
std::optional<numtext::NumberReading> number_at(std::string_view text) {
  const numtext::NumberReading reading = numtext::read_number(text);
  if (reading.end == 0) return std::nullopt;
  return reading;
}

// a / b as the entry fields divide, but a zero divisor or a quotient out of
// range is a problem, not a kept numerator.
StrictNumber quotient(const numtext::Real& a, const numtext::Real& b) {
  StrictNumber result;
  numtext::ArithmeticFaults faults;
  if (!numtext::assign_quotient(faults, result.value, a, b)) {
    result.problem = b == 0 ? "divides by zero" : "is out of range";
  }
  return result;
}

constexpr std::string_view kTooLarge = "is larger than the largest number the program reads, just under 1E+4932";

// The exact reading of a number's text, into `number`.
void read_exactly(std::string_view text, StrictNumber& number) {
  const exact::NumberReading reading = exact::read_number(text);
  if (const auto* written = std::get_if<exact::WrittenNumber>(&reading)) {
    number.written = *written;
  } else {
    number.exact_error = std::get<exact::ReadingError>(reading).message;
  }
}

}  // namespace

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<StrictNumber> read_number_or_fraction(std::string_view text, std::size_t& i) {
  const std::size_t start = i;
  const auto numerator = number_at(text.substr(i));
  if (!numerator) return std::nullopt;
  i += numerator->end;
  // Where the entry fields would stand in 2^127, a strict reading refuses.
  const StrictNumber too_large{0, std::string(kTooLarge), {}, {}};
  std::optional<StrictNumber> number;
  if (i >= text.size() || text[i] != '/') {
    number = numerator->too_large ? too_large : StrictNumber{numerator->value, "", {}, {}};
  } else {
    // The part after the "/" follows it at once: "3/ 4" is not a fraction.
    const std::string_view rest = text.substr(i + 1);
    if (rest.empty() || !(starts_number(rest.front()) || is_sign(rest.front()))) return std::nullopt;
    const auto denominator = number_at(rest);
    if (!denominator) return std::nullopt;
    i += 1 + denominator->end;
    number = numerator->too_large || denominator->too_large ? too_large
                                                            : quotient(numerator->value, denominator->value);
  }
  if (number->problem.empty()) read_exactly(trimmed(text.substr(start, i - start)), *number);
  return number;
}

StrictNumber read_strict_number(std::string_view text) {
  const std::string_view token = trimmed(text);
  std::size_t i = 0;
  const std::optional<StrictNumber> number = read_number_or_fraction(token, i);
  if (!number || i != token.size()) return StrictNumber{0, "is not a number", {}, {}};
  return *number;
}

}  // namespace synthdiv::division
