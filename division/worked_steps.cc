#include "division/worked_steps.h"

#include <vector>

#include "division/signed_terms.h"

namespace synthdiv::division {
namespace {

// "1", "1 and -4", "1, -4 and 3".
std::string listed(const std::vector<TermNumber>& values) {
  std::string text;
  const std::size_t n = values.size();
  for (std::size_t k = 0; k < n; ++k) {
    if (k > 0) text += k + 1 == n ? " and " : ", ";
    text += number_text(values[k]);
  }
  return text;
}

constexpr std::string_view kTooLarge = "is too large for the program's numbers";

// Column k (k >= 1) as the tableau computed it: product = root x previous
// value, value = product + coefficient. A step whose exact result would pass
// the largest real kept the value before it; the sentence says so rather
// than pretend the kept number is the product or the sum.
std::string column_sentence(const DivisionTexts& division, std::size_t k) {
  const std::string root = number_text(division.root);
  const std::string previous = number_text(division.values[k - 1]);
  const std::string product = number_text(division.products[k]);
  const std::string coefficient = number_text(division.coefficients[k]);
  const std::string value = number_text(division.values[k]);
  const bool product_overflowed = division.product_overflowed[k];

  std::string sentence = "Column " + std::to_string(k + 1) + ": ";
  if (!product_overflowed) {
    sentence += "multiply the root " + root + " by the previous value " + previous + " to get " + product;
  } else {
    sentence += "the root " + root + " times the previous value " + previous + " " + std::string(kTooLarge) +
                ", so the tableau keeps the product before it, " + product;
  }
  if (!division.sum_overflowed[k]) {
    sentence += std::string(product_overflowed ? "; add" : ", then add") + " the coefficient " + coefficient +
                " to get " + value + ".";
  } else {
    sentence += "; " + product + " plus the coefficient " + coefficient + " " + std::string(kTooLarge) +
                ", so the tableau keeps the previous value, " + value + ".";
  }
  return sentence;
}

}  // namespace

std::string worked_steps(const DivisionTexts& division) {
  const int count = division.count();
  const std::string r = number_text(division.root);
  const std::string& divisor = division.divisor;
  const std::string dividend = polynomial_text(division.coefficients);
  const TermNumber& remainder = division.values.back();
  const std::vector<TermNumber> running(division.values.begin(), division.values.end() - 1);

  std::vector<std::string> lines;
  if (division.scale) {
    lines.push_back("Divide " + dividend + " by " + divisor + ": its root is " + r + ", so divide by " +
                    divisor_text(division.root) + ", then divide the quotient by " + number_text(*division.scale) +
                    ".");
  } else {
    lines.push_back("Divide " + dividend + " by " + divisor + ": the root is " + r + ".");
  }
  lines.push_back("Column 1: bring down the leading coefficient, " + number_text(division.values[0]) + ".");
  for (std::size_t k = 1; k < division.values.size(); ++k) lines.push_back(column_sentence(division, k));

  std::string remainder_line = "The last value, " + number_text(remainder) + ", is the remainder";
  if (division.overflowed()) {
    remainder_line += "; as a number above was too large, it is not the value of P(" + r + ").";
  } else if (remainder.zero) {
    remainder_line += ": P(" + r + ") = 0, so " + divisor + " is a factor.";
  } else {
    remainder_line += ": P(" + r + ") = " + number_text(remainder) + ", and as it is not 0, " + divisor +
                      " is not a factor.";
  }
  lines.push_back(remainder_line);

  const int quotient_count = count - 1;
  if (quotient_count == 0) {
    lines.push_back("The quotient is 0: a constant divided by " + divisor + " is all remainder.");
  } else if (division.scale) {
    lines.push_back(std::string(quotient_count == 1 ? "The value before it, " : "The values before it, ") +
                    listed(running) + ", divided by " + number_text(*division.scale) +
                    (quotient_count == 1 ? " is " : " are ") + listed(division.scaled) +
                    (quotient_count == 1 ? ", the quotient." : ", the coefficients of the quotient: " +
                                                                  polynomial_text(division.scaled) + "."));
  } else if (quotient_count == 1) {
    lines.push_back("The value before it, " + listed(running) + ", is the quotient.");
  } else {
    lines.push_back("The values before it, " + listed(running) + ", are the coefficients of the quotient: " +
                    polynomial_text(running) + ".");
  }

  // The factored form as the screen writes it: the remainder over the divisor inside the parentheses.
  std::vector<TermNumber> factored_terms = division.quotient();
  factored_terms.push_back(remainder);
  std::string factored = terms_text(factored_terms, count - 2, divisor);
  if (factored.empty()) factored = "0";
  const std::string equation = dividend + " = " + divisor + "(" + factored + ")";
  if (division.overflowed()) {
    // The screen shows the equation of the numbers it kept; it is not true.
    lines.push_back("As a number above was too large, the division overflowed: the screen's " + equation +
                    " does not hold.");
  } else {
    lines.push_back("So " + equation + ".");
  }

  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

std::string worked_steps(const Division& division) { return worked_steps(division_texts(division)); }

}  // namespace synthdiv::division
