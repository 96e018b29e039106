#include "division/signed_terms.h"

#include "numtext/canonical_text.h"

namespace synthdiv::division {
namespace {

std::string with_sign(const numtext::Real& value) {
  if (value == 0) return "-0";
  std::string text = numtext::canonical_number_text(value);
  if (value > 0) text.insert(0, 1, '+');
  return text;
}

std::string blank_after_sign(const std::string& text) {
  return text.substr(0, 1) + " " + text.substr(1);
}

}  // namespace

std::string signed_term_text(const numtext::Real& value) { return blank_after_sign(with_sign(value)); }

std::string signed_coefficient_text(const numtext::Real& value) {
  std::string text = with_sign(value);
  // Compared as text: a value whose canonical text reads "1" counts as one.
  if (text.substr(1) == "1") text.resize(1);
  return blank_after_sign(text);
}

std::string leading_coefficient_text(const numtext::Real& value) {
  if (value == 1) return "";
  if (value == -1) return "-";
  return numtext::canonical_number_text(value);
}

std::string term_text(int k, int power, const numtext::Real& value, const numtext::Real& root) {
  std::string text;
  if (k == 0) {
    text = power >= 1 ? leading_coefficient_text(value) : numtext::canonical_number_text(value);
  } else {
    text = power >= 1 ? signed_coefficient_text(value) : signed_term_text(value);
  }
  if (power >= 2) {
    text += "x^" + std::to_string(power);
  } else if (power == 1) {
    text += "x";
  } else if (power == -1) {
    text += "/" + divisor_text(root);
  }
  return text;
}

std::string divisor_text(const numtext::Real& root) { return "(x " + signed_term_text(-root) + ")"; }

std::string terms_text(const CoefficientList& values, int n, int highest_power, const numtext::Real& root) {
  std::string text;
  for (int k = 0; k < n; ++k) {
    const numtext::Real& value = values[static_cast<std::size_t>(k)];
    if (value == 0) continue;
    // The first term written has no sign of its own, whatever column it is.
    const bool first = text.empty();
    if (!first) text += ' ';
    text += term_text(first ? 0 : k, highest_power - k, value, root);
  }
  return text;
}

std::string polynomial_text(const CoefficientList& values, int n) {
  const std::string text = terms_text(values, n, n - 1, 0);  // no power below 0, so no root is needed
  return text.empty() ? "0" : text;
}

}  // namespace synthdiv::division
