#include "division/worked_steps.h"

#include <vector>

#include "division/signed_terms.h"
#include "numtext/canonical_text.h"

namespace synthdiv::division {
namespace {

using numtext::Real;

std::string text_of(const Real& value) { return numtext::canonical_number_text(value); }

// "1", "1 and -4", "1, -4 and 3".
std::string listed(const CoefficientList& values, int n) {
  std::string text;
  for (int k = 0; k < n; ++k) {
    if (k > 0) text += k == n - 1 ? " and " : ", ";
    text += text_of(values[static_cast<std::size_t>(k)]);
  }
  return text;
}

constexpr std::string_view kTooLarge = "is too large for the program's numbers";

// Column k (k >= 1) as the tableau computed it: product = root x previous
// value, value = product + coefficient. A step whose exact result would pass
// the largest real kept the value before it; the sentence says so rather
// than pretend the kept number is the product or the sum.
std::string column_sentence(const Division& division, int k) {
  const DivisionColumn& column = division.column(k);
  const std::string root = text_of(division.root);
  const std::string previous = text_of(division.column(k - 1).value);
  const std::string product = text_of(column.product);
  const std::string coefficient = text_of(division.coefficients[static_cast<std::size_t>(k)]);
  const std::string value = text_of(column.value);

  std::string sentence = "Column " + std::to_string(k + 1) + ": ";
  if (!column.product_overflowed) {
    sentence += "multiply the root " + root + " by the previous value " + previous + " to get " + product;
  } else {
    sentence += "the root " + root + " times the previous value " + previous + " " + std::string(kTooLarge) +
                ", so the tableau keeps the product before it, " + product;
  }
  if (!column.sum_overflowed) {
    sentence += std::string(column.product_overflowed ? "; add" : ", then add") + " the coefficient " +
                coefficient + " to get " + value + ".";
  } else {
    sentence += "; " + product + " plus the coefficient " + coefficient + " " + std::string(kTooLarge) +
                ", so the tableau keeps the previous value, " + value + ".";
  }
  return sentence;
}

}  // namespace

std::string worked_steps(const Division& division) {
  const int count = division.count;
  const std::string r = text_of(division.root);
  const std::string divisor = divisor_text(division.root);
  const std::string dividend = polynomial_text(division.coefficients, count);
  const Real& remainder = division.remainder();
  const CoefficientList values = division.values();

  std::vector<std::string> lines;
  lines.push_back("Divide " + dividend + " by " + divisor + ": the root is " + r + ".");
  lines.push_back("Column 1: bring down the leading coefficient, " + text_of(division.column(0).value) + ".");
  for (int k = 1; k < count; ++k) lines.push_back(column_sentence(division, k));

  std::string remainder_line = "The last value, " + text_of(remainder) + ", is the remainder";
  if (division.overflowed()) {
    remainder_line += "; as a number above was too large, it is not the value of P(" + r + ").";
  } else if (remainder == 0) {
    remainder_line += ": P(" + r + ") = 0, so " + divisor + " is a factor.";
  } else {
    remainder_line += ": P(" + r + ") = " + text_of(remainder) + ", and as it is not 0, " + divisor +
                      " is not a factor.";
  }
  lines.push_back(remainder_line);

  const int quotient_count = count - 1;
  const std::string quotient = polynomial_text(values, quotient_count);
  if (quotient_count == 0) {
    lines.push_back("The quotient is 0: a constant divided by " + divisor + " is all remainder.");
  } else if (quotient_count == 1) {
    lines.push_back("The value before it, " + listed(values, 1) + ", is the quotient.");
  } else {
    lines.push_back("The values before it, " + listed(values, quotient_count) +
                    ", are the coefficients of the quotient: " + quotient + ".");
  }

  // The factored form as the screen writes it: the remainder over the divisor inside the parentheses.
  std::string factored = terms_text(term_numbers(values, count), count - 2, term_number(division.root));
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

}  // namespace synthdiv::division
