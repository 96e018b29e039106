#include "exact/number_reading.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "exact/number_syntax.h"

namespace synthdiv::exact {
namespace {

using Kind = ReadingError::Kind;

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

// The text in quotes for a message. One too long for a line (thousands of
// digits) is shown by its start, cut between two UTF-8 characters.
std::string quoted(std::string_view text) {
  constexpr std::size_t kLongestShown = 40;
  constexpr std::size_t kStartShown = 30;
  if (text.size() <= kLongestShown) return "\"" + std::string(text) + "\"";
  std::size_t cut = kStartShown;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return "\"" + std::string(text.substr(0, cut)) + "...\"";
}

ReadingError failure(Kind kind, std::string_view text, const std::string& what) {
  return {kind, quoted(text) + what};
}

BigInteger power_of_ten(std::int64_t exponent) {
  return boost::multiprecision::pow(BigInteger(10), static_cast<unsigned>(exponent));
}

// A part's value, or why it has none.
using PartValue = std::variant<Rational, ReadingError>;

// The exponent as written, saturated just past the bound so that a run of
// any number of digits is read in one pass.
std::int64_t exponent_of(const DecimalPart& part) {
  std::int64_t exponent = 0;
  for (const char c : part.exponent_digits) {
    exponent = std::min<std::int64_t>(exponent * 10 + (c - '0'), kLargestExponent + 1);
  }
  return part.exponent_negative ? -exponent : exponent;
}

PartValue decimal_value(const DecimalPart& part, std::string_view text) {
  const std::int64_t exponent = exponent_of(part);
  if (exponent > kLargestExponent) {
    return failure(Kind::kExponentOutOfRange, text,
                   ": the exponent is more than " + std::to_string(kLargestExponent));
  }
  if (exponent < -kLargestExponent) {
    return failure(Kind::kExponentOutOfRange, text,
                   ": the exponent is less than -" + std::to_string(kLargestExponent));
  }

  // The digits on both sides of the point as one run; the magnitude is the
  // run from its first digit that is not 0 to its last, times 10^scale.
  // All of it is counted before any number is made, so that the bound
  // holds whatever the length of the text.
  const std::string_view whole = part.whole_digits;
  const std::string_view fraction = part.fraction_digits;
  const std::size_t count = whole.size() + fraction.size();
  const auto digit_at = [&](std::size_t k) { return k < whole.size() ? whole[k] : fraction[k - whole.size()]; };
  std::size_t first = 0;
  while (first < count && digit_at(first) == '0') ++first;
  if (first == count) return Rational();
  std::size_t last = count;
  while (digit_at(last - 1) == '0') --last;
  const auto significant = static_cast<std::int64_t>(last - first);
  const std::int64_t scale = exponent - static_cast<std::int64_t>(fraction.size()) + static_cast<std::int64_t>(count - last);

  // Its decimal in full, as decimal_text writes it: the digits before the
  // point (a 0 at least) and those after it.
  const std::int64_t written = std::max<std::int64_t>(significant + scale, 1) + std::max<std::int64_t>(-scale, 0);
  if (written > kMostDigits) {
    return failure(Kind::kTooManyDigits, text,
                   ": written out in full it has more than " + std::to_string(kMostDigits) + " digits");
  }

  std::string digits;
  digits.reserve(static_cast<std::size_t>(significant));
  for (std::size_t k = first; k < last; ++k) digits += digit_at(k);
  // The first digit is not 0, which Boost would take for an octal prefix.
  BigInteger magnitude(digits);
  if (part.negative) magnitude = -magnitude;
  if (scale >= 0) return Rational(magnitude * power_of_ten(scale));
  return Rational(magnitude, power_of_ten(-scale));
}

PartValue radix_value(const RadixPart& part, std::string_view text) {
  constexpr std::uint32_t kLargest = (1u << kRadixBits) - 1;
  std::uint32_t value = 0;
  for (const char c : part.digits) {
    value = value * part.base + static_cast<std::uint32_t>(radix_digit_value(c));
    if (value > kLargest) {
      return failure(Kind::kTooManyBits, text,
                     ": more than the " + std::to_string(kRadixBits) + " bits of the &H, &O and &B forms");
    }
  }
  // Two's complement: the top bit is the sign.
  const std::int32_t top_bit = 1 << (kRadixBits - 1);
  const auto as_signed = static_cast<std::int32_t>(value);
  return Rational(as_signed >= top_bit ? as_signed - 2 * top_bit : as_signed);
}

PartValue part_value(const NumberPart& part, std::string_view text) {
  if (const auto* decimal = std::get_if<DecimalPart>(&part)) return decimal_value(*decimal, text);
  return radix_value(std::get<RadixPart>(part), text);
}

// 10^kMostDigits, the first number with too many digits.
const BigInteger& too_many_digits() {
  static const BigInteger first = power_of_ten(kMostDigits);
  return first;
}

}  // namespace

NumberReading read_number(std::string_view text) {
  const std::string_view word = trimmed(text);
  const std::optional<NumberSyntax> syntax = number_syntax(word);
  if (!syntax) return failure(Kind::kNotANumber, word, " is not a number");

  const PartValue numerator = part_value(syntax->numerator, word);
  if (const auto* error = std::get_if<ReadingError>(&numerator)) return *error;
  if (!syntax->denominator) return WrittenNumber{std::get<Rational>(numerator), Notation::kDecimal, std::string(word)};

  const PartValue denominator = part_value(*syntax->denominator, word);
  if (const auto* error = std::get_if<ReadingError>(&denominator)) return *error;
  const Rational& divisor = std::get<Rational>(denominator);
  if (divisor.sign() == 0) return failure(Kind::kZeroDivisor, word, " has a divisor of 0");

  const Rational value = std::get<Rational>(numerator) / divisor;
  // Each part had at most kMostDigits digits; their quotient may have up
  // to twice as many, which its fraction text could not read back.
  const std::string most = std::to_string(kMostDigits);
  if (boost::multiprecision::abs(value.numerator()) >= too_many_digits()) {
    return failure(Kind::kTooManyDigits, word, ": in lowest terms its numerator has more than " + most + " digits");
  }
  if (value.denominator() >= too_many_digits()) {
    return failure(Kind::kTooManyDigits, word, ": in lowest terms its denominator has more than " + most + " digits");
  }
  return WrittenNumber{value, Notation::kFraction, std::string(word)};
}

}  // namespace synthdiv::exact
