/*
 * Builds the text of one polynomial term from its column, power and value. Column 0 takes the
 * unsigned leading form and later columns a sign and a blank. The power then decides whether a 1
 * may be dropped and what follows the number.
 */
#include "division/signed_terms.h"

#include "numtext/canonical_text.h"

namespace synthdiv::division {
namespace {

std::string with_sign(const numtext::Real& value) {
  // Negative zero also equals 0, so both read "-0".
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
  // After a dropped 1 only the sign is left, so "+" becomes "+ ".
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
    // The root is negated: -3 gives "/(x + 3)".
    text += "/(x " + signed_term_text(-root) + ")";
  }
  return text;
}

}  // namespace synthdiv::division
