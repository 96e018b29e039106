/*
 * Writes numbers as the signed terms of a polynomial or a divisor. A real first becomes a
 * TermNumber, which keeps sign and magnitude apart; terms_text walks the values and hands each
 * nonzero one to term_text, which picks the leading or the signed form by column and power. The
 * signs, brackets and layout come from the TermStyle passed down through the calls, so the rules
 * here hold for any style.
 */
#include "division/signed_terms.h"

#include "numtext/canonical_text.h"

namespace synthdiv::division {
namespace {

// The sign of a term that is not the first; zero is "-", for the divisor
// "x - 0".
std::string_view sign_of(const TermNumber& value, const TermStyle& style) {
  return value.negative || value.zero ? style.minus : style.plus;
}

// An empty `rest` leaves the sign and its blank, "+ ", to which term_text joins the power of x.
std::string signed_text(const TermNumber& value, const TermStyle& style, std::string_view rest) {
  std::string text(sign_of(value, style));
  text += style.blank;
  text += rest;
  return text;
}

std::string leading_sign(const TermNumber& value, const TermStyle& style) {
  return std::string(value.negative ? style.minus : "");
}

std::string plain_magnitude(const TermNumber& value, bool set_apart) {
  return set_apart && value.grouped ? "(" + value.magnitude + ")" : value.magnitude;
}

std::string plain_raised(std::string_view base, int exponent) { return std::string(base) + "^" + std::to_string(exponent); }

std::string plain_over(std::string_view magnitude, std::string_view divisor, const TermStyle&) {
  return std::string(magnitude) + "/" + std::string(divisor);
}

}  // namespace

// Constant initialization makes the style usable even by code that runs while other globals are
// still being set up.
constinit const TermStyle kPlainTerms{"+", "-", " ", "(", ")", "x", plain_magnitude, plain_raised, plain_over};

MagnitudeParts magnitude_parts(std::string_view magnitude) {
  MagnitudeParts parts;
  // A quotient is settled first, so its text is never searched for an exponent.
  if (const std::size_t slash = magnitude.find('/'); slash != std::string_view::npos) {
    parts.mantissa = magnitude.substr(0, slash);
    parts.denominator = magnitude.substr(slash + 1);
    return parts;
  }
  const std::size_t e = magnitude.find_first_of("EeDd");
  if (e == std::string_view::npos) {
    parts.mantissa = magnitude;
    return parts;
  }
  parts.mantissa = magnitude.substr(0, e);
  std::string_view exponent = magnitude.substr(e + 1);
  const bool negative = exponent.starts_with('-');
  // The sign comes off before the leading zeros can be dropped, and a minus is put back after:
  // "1.5E-07" gives "-7" and "1E+20" gives "20". One digit is always kept, so an exponent of "00"
  // reads "0".
  if (exponent.starts_with('-') || exponent.starts_with('+')) exponent.remove_prefix(1);
  while (exponent.size() > 1 && exponent.front() == '0') exponent.remove_prefix(1);
  parts.exponent = (negative ? "-" : "") + std::string(exponent);
  return parts;
}

TermNumber TermNumber::negated() const {
  TermNumber number = *this;
  // Zero has no sign to turn; sign_of writes it with a minus in any case.
  if (!zero) number.negative = !negative;
  return number;
}

TermNumber term_number(const numtext::Real& value) {
  TermNumber number;
  number.zero = value == 0;
  number.negative = value < 0;
  number.magnitude = numtext::canonical_number_text(value);
  // The sign lives in `negative` alone; left in the text as well, it would be written twice.
  if (number.magnitude.starts_with('-')) number.magnitude.erase(0, 1);
  number.exactly_one = value == 1 || value == -1;
  return number;
}

std::string signed_term_text(const TermNumber& value, const TermStyle& style) {
  // Nothing follows the number here, so a fraction needs no parentheses.
  return signed_text(value, style, style.magnitude(value, false));
}

std::string signed_coefficient_text(const TermNumber& value, const TermStyle& style) {
  // Compared as text: a value whose text reads "1" counts as one.
  if (value.magnitude == "1") return signed_text(value, style, "");
  return signed_text(value, style, style.magnitude(value, true));
}

std::string leading_coefficient_text(const TermNumber& value, const TermStyle& style) {
  if (value.exactly_one) return leading_sign(value, style);
  return leading_sign(value, style) + style.magnitude(value, true);
}

// A magnitude of 1 is dropped only before a power of x; at power 0 or -1 the number has to show,
// so column 0 gives "x^3" for a 1 at power 3 but "1" at power 0.
std::string term_text(int k, int power, const TermNumber& value, std::string_view divisor, const TermStyle& style) {
  if (power >= 1) {
    std::string text = k == 0 ? leading_coefficient_text(value, style) : signed_coefficient_text(value, style);
    return text + (power == 1 ? std::string(style.x) : style.raised(style.x, power));
  }
  // A number in full; over the divisor a fraction is set apart.
  std::string magnitude = style.magnitude(value, power == -1);
  // The sign is joined after the division is written, so it stands before the whole quotient:
  // 26/27 becomes "(26/27)", then "(26/27)/(x - 1/3)", then "- (26/27)/(x - 1/3)".
  if (power == -1) magnitude = style.over(magnitude, divisor, style);
  return k == 0 ? leading_sign(value, style) + magnitude : signed_text(value, style, magnitude);
}

std::string divisor_text(const TermNumber& root, const TermStyle& style) {
  // The factor for root r is x - r, so the root is negated before its sign is written: 2 gives "(x
  // - 2)" and -.5 gives "(x + .5)".
  return std::string(style.open) + std::string(style.x) + " " + signed_term_text(root.negated(), style) +
         std::string(style.close);
}

std::string divisor_text(const TermNumber& a, const TermNumber& b, const TermStyle& style) {
  std::string text = std::string(style.open) + leading_coefficient_text(a, style) + std::string(style.x);
  // Unlike a root, b is written with its own sign, and a zero b is left out: 3 and 0 give "(3x)",
  // not "(3x - 0)".
  if (!b.zero) text += " " + signed_term_text(b, style);
  return text + std::string(style.close);
}

std::string number_text(const TermNumber& value, const TermStyle& style) {
  return leading_sign(value, style) + style.magnitude(value, false);
}

std::string terms_text(std::span<const TermNumber> values, int highest_power, std::string_view divisor,
                       const TermStyle& style) {
  std::string text;
  for (std::size_t k = 0; k < values.size(); ++k) {
    // A skipped zero still uses up its power, because the power comes from k. With highest power
    // 3, the values 0, 1, 0, -6 give "x^2 - 6".
    if (values[k].zero) continue;
    // The first term written has no sign of its own, whatever column it is.
    const bool first = text.empty();
    if (!first) text += ' ';
    // Column 0 is passed for the first term written, as that is what makes term_text choose the
    // leading form.
    text += term_text(first ? 0 : static_cast<int>(k), highest_power - static_cast<int>(k), values[k], divisor, style);
  }
  return text;
}

std::string polynomial_text(std::span<const TermNumber> values, const TermStyle& style) {
  // No power below 0, so no root is needed.
  const std::string text = terms_text(values, static_cast<int>(values.size()) - 1, "", style);
  // The text is empty when every value is zero and also when there are no values, so both read
  // "0", written by the style's own magnitude function.
  return text.empty() ? style.magnitude(TermNumber{false, true, "0", false, false}, false) : text;
}

std::vector<TermNumber> term_numbers(const CoefficientList& values, int n) {
  std::vector<TermNumber> numbers;
  // Each value is converted in the list's order, so values[0] goes with the highest power. An n of
  // 0 gives no numbers, which polynomial_text writes as "0".
  for (int k = 0; k < n; ++k) numbers.push_back(term_number(values[static_cast<std::size_t>(k)]));
  return numbers;
}

std::string divisor_text(const numtext::Real& root) { return divisor_text(term_number(root)); }

std::string polynomial_text(const CoefficientList& values, int n) { return polynomial_text(term_numbers(values, n)); }

}  // namespace synthdiv::division
