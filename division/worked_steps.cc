/*
 * Turns a division that has already been computed into sentences; the numbers come from the root,
 * the coefficients and the columns passed in. The lines are built in reading order: opening,
 * columns, remainder, quotient, equation. While the column sentences are written they also note
 * whether a product or sum overflowed, and that flag limits what the remainder sentence may claim.
 * Polynomials and the factored form share one term writer and differ in their starting power.
 */
#include "division/worked_steps.h"

#include <vector>

#include "division/signed_terms.h"
#include "numtext/arithmetic_faults.h"
#include "numtext/canonical_text.h"

namespace synthdiv::division {
namespace {

using numtext::Real;

std::string text_of(const Real& value) { return numtext::canonical_number_text(value); }

// values[k] before the power highest_power - k, for k below n; zero terms
// are left out.
std::string terms_text(const CoefficientList& values, int n, int highest_power, const Real& root) {
  std::string text;
  for (int k = 0; k < n; ++k) {
    const Real& value = values[static_cast<std::size_t>(k)];
    if (value == 0) continue;
    if (!text.empty()) text += ' ';
    // k is the column, not the number of terms written, so skipped zeros do not shift it. The
    // factored form starts at power count - 2, which puts the last value at power -1, the
    // remainder over the divisor: running values 2, 1, 2, 9 with root 2 get powers 2, 1, 0, -1 and
    // end in 9/(x - 2).
    text += term_text(k, highest_power - k, value, root);
  }
  return text;
}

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

// Column k (k >= 1) as the tableau computes it: product = root x previous
// value, value = product + coefficient. A step whose exact result would pass
// the largest real kept the value before it; the sentence says so rather
// than pretend the kept number is the product or the sum.
std::string column_sentence(int k, const Real& root, const CoefficientList& coefficients,
                            const DivisionColumns& columns, bool& overflowed) {
  const auto at = static_cast<std::size_t>(k);
  const Real& previous = columns.running_values[at - 1];
  const Real& product = columns.products[at];
  const Real& coefficient = coefficients[at];
  const Real& value = columns.running_values[at];
  // The checks below repeat steps the division has already done, so their overflows go to a
  // throwaway record and not to the run's.
  numtext::ArithmeticFaults scratch;
  Real unused = 0;
  // Only the yes or no counts here; the printed numbers come from the columns. Looking at the
  // values would not reveal an overflow, since a kept value can equal a real result.
  const bool product_fits = numtext::assign_product(scratch, unused, root, previous);
  // product is the tableau's own cell, so after a failed multiplication this tests the kept
  // product plus the coefficient.
  const bool sum_fits = numtext::assign_sum(scratch, unused, product, coefficient);
  // Once set, the flag stays set, because later columns build on the kept number.
  overflowed = overflowed || !product_fits || !sum_fits;

  std::string sentence = "Column " + std::to_string(k + 1) + ": ";
  if (product_fits) {
    sentence += "multiply the root " + text_of(root) + " by the previous value " + text_of(previous) +
                " to get " + text_of(product);
  } else {
    sentence += "the root " + text_of(root) + " times the previous value " + text_of(previous) + " " +
                std::string(kTooLarge) + ", so the tableau keeps the product before it, " + text_of(product);
  }
  if (sum_fits) {
    sentence += std::string(product_fits ? ", then add" : "; add") + " the coefficient " + text_of(coefficient) +
                " to get " + text_of(value) + ".";
  } else {
    sentence += "; " + text_of(product) + " plus the coefficient " + text_of(coefficient) + " " +
                std::string(kTooLarge) + ", so the tableau keeps the previous value, " + text_of(value) + ".";
  }
  return sentence;
}

}  // namespace

std::string polynomial_text(const CoefficientList& values, int n) {
  const std::string text = terms_text(values, n, n - 1, 0);  // no power below 0, so no root is needed
  return text.empty() ? "0" : text;
}

// count must be at least 1, since the remainder is read at count - 1. The columns must belong to
// this same root, coefficients and count, because the overflow checks recompute each step from
// them.
std::string worked_steps(const Real& root, const CoefficientList& coefficients, int count,
                         const DivisionColumns& columns) {
  const std::string r = text_of(root);
  // The root is negated because the divisor is x minus the root: 2 gives (x - 2), -3 gives (x +
  // 3).
  const std::string divisor = "(x " + signed_term_text(-root) + ")";
  const std::string dividend = polynomial_text(coefficients, count);
  const auto last = static_cast<std::size_t>(count - 1);
  const Real& remainder = columns.running_values[last];

  std::vector<std::string> lines;
  lines.push_back("Divide " + dividend + " by " + divisor + ": the root is " + r + ".");
  lines.push_back("Column 1: bring down the leading coefficient, " + text_of(columns.running_values[0]) + ".");
  bool overflowed = false;
  for (int k = 1; k < count; ++k) lines.push_back(column_sentence(k, root, coefficients, columns, overflowed));

  std::string remainder_line = "The last value, " + text_of(remainder) + ", is the remainder";
  // This comes before the comparison with 0: after an overflow the last value rests on a kept
  // number, so even a 0 would not prove a factor.
  if (overflowed) {
    remainder_line += "; as a number above was too large, it is not the value of P(" + r + ").";
  } else if (remainder == 0) {
    remainder_line += ": P(" + r + ") = 0, so " + divisor + " is a factor.";
  } else {
    remainder_line += ": P(" + r + ") = " + text_of(remainder) + ", and as it is not 0, " + divisor +
                      " is not a factor.";
  }
  lines.push_back(remainder_line);

  const int quotient_count = count - 1;
  const std::string quotient = polynomial_text(columns.running_values, quotient_count);
  if (quotient_count == 0) {
    lines.push_back("The quotient is 0: a constant divided by " + divisor + " is all remainder.");
  } else if (quotient_count == 1) {
    lines.push_back("The value before it, " + listed(columns.running_values, 1) + ", is the quotient.");
  } else {
    lines.push_back("The values before it, " + listed(columns.running_values, quotient_count) +
                    ", are the coefficients of the quotient: " + quotient + ".");
  }

  // The factored form as the screen writes it: the remainder over the divisor inside the parentheses.
  std::string factored = terms_text(columns.running_values, count, count - 2, root);
  if (factored.empty()) factored = "0";
  lines.push_back("So " + dividend + " = " + divisor + "(" + factored + ").");

  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace synthdiv::division
