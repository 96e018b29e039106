#include "division/signed_terms.h"

#include "numtext/canonical_text.h"

namespace synthdiv::division {
namespace {

// "+3", "-1.5"; zero is "-0", for the divisor "x - 0".
std::string with_sign(const TermNumber& value) { return (value.negative || value.zero ? "-" : "+") + value.magnitude; }

std::string blank_after_sign(const std::string& text) { return text.substr(0, 1) + " " + text.substr(1); }

std::string grouped(const TermNumber& value) {
  return value.grouped ? "(" + value.magnitude + ")" : value.magnitude;
}

}  // namespace

TermNumber TermNumber::negated() const {
  TermNumber number = *this;
  if (!zero) number.negative = !negative;
  return number;
}

TermNumber term_number(const numtext::Real& value) {
  TermNumber number;
  number.zero = value == 0;
  number.negative = value < 0;
  number.magnitude = numtext::canonical_number_text(value);
  if (number.magnitude.starts_with('-')) number.magnitude.erase(0, 1);
  number.exactly_one = value == 1 || value == -1;
  return number;
}

std::string signed_term_text(const TermNumber& value) { return blank_after_sign(with_sign(value)); }

std::string signed_coefficient_text(const TermNumber& value) {
  // Compared as text: a value whose text reads "1" counts as one.
  if (value.magnitude == "1") return blank_after_sign(with_sign(value).substr(0, 1));
  return blank_after_sign((value.negative || value.zero ? "-" : "+") + grouped(value));
}

std::string leading_coefficient_text(const TermNumber& value) {
  if (value.exactly_one) return value.negative ? "-" : "";
  return (value.negative ? "-" : "") + grouped(value);
}

std::string term_text(int k, int power, const TermNumber& value, std::string_view divisor) {
  std::string text;
  if (power >= 1) {
    text = k == 0 ? leading_coefficient_text(value) : signed_coefficient_text(value);
  } else {
    // A number in full; over the divisor a fraction is set apart.
    TermNumber shown = value;
    shown.grouped = value.grouped && power == -1;
    const std::string magnitude = grouped(shown);
    text = k == 0 ? (value.negative ? "-" : "") + magnitude
                  : blank_after_sign((value.negative || value.zero ? "-" : "+") + magnitude);
  }
  if (power >= 2) {
    text += "x^" + std::to_string(power);
  } else if (power == 1) {
    text += "x";
  } else if (power == -1) {
    text += "/" + std::string(divisor);
  }
  return text;
}

std::string divisor_text(const TermNumber& root) { return "(x " + signed_term_text(root.negated()) + ")"; }

std::string divisor_text(const TermNumber& a, const TermNumber& b) {
  std::string text = "(" + leading_coefficient_text(a) + "x";
  if (!b.zero) text += " " + signed_term_text(b);
  return text + ")";
}

std::string number_text(const TermNumber& value) { return (value.negative ? "-" : "") + value.magnitude; }

std::string terms_text(std::span<const TermNumber> values, int highest_power, std::string_view divisor) {
  std::string text;
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (values[k].zero) continue;
    // The first term written has no sign of its own, whatever column it is.
    const bool first = text.empty();
    if (!first) text += ' ';
    text += term_text(first ? 0 : static_cast<int>(k), highest_power - static_cast<int>(k), values[k], divisor);
  }
  return text;
}

std::string polynomial_text(std::span<const TermNumber> values) {
  // No power below 0, so no root is needed.
  const std::string text = terms_text(values, static_cast<int>(values.size()) - 1, "");
  return text.empty() ? "0" : text;
}

std::vector<TermNumber> term_numbers(const CoefficientList& values, int n) {
  std::vector<TermNumber> numbers;
  for (int k = 0; k < n; ++k) numbers.push_back(term_number(values[static_cast<std::size_t>(k)]));
  return numbers;
}

std::string divisor_text(const numtext::Real& root) { return divisor_text(term_number(root)); }

std::string polynomial_text(const CoefficientList& values, int n) { return polynomial_text(term_numbers(values, n)); }

}  // namespace synthdiv::division
