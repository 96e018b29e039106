/*
 * Turns the texts of one synthetic division into English sentences, from the division asked for to
 * its closing equation. worked_steps takes the shared pieces first (root, divisor, both sides of
 * the equation), collects the sentences in the order the tableau is filled, and joins them at the
 * end. Words and formulas pass through Prose, so the style decides how they are set down while the
 * wording stays here. An overflow in one column changes that column's sentence and also the
 * remainder and equation sentences, which then claim nothing about P at the root.
 */
#include "division/worked_steps.h"

#include <vector>

#include "division/signed_terms.h"

namespace synthdiv::division {
namespace {

std::string as_is(std::string_view text) { return std::string(text); }

// The sentences' words and formulas, each in the style.
class Prose {
 public:
  // Holds a reference, so the style must outlive the Prose.
  explicit Prose(const ProseStyle& style) : style_(style) {}

  std::string words(std::string_view text) const { return style_.words(text); }
  std::string math(std::string_view formula) const { return style_.math(formula); }
  // Not yet passed through math, so it can be built into a larger formula such as P(2) = 0 that is
  // then wrapped once as a whole.
  std::string number(const TermNumber& value) const { return number_text(value, *style_.terms); }
  std::string math(const TermNumber& value) const { return math(number(value)); }
  const TermStyle& terms() const { return *style_.terms; }

  // "1", "1 and -4", "1, -4 and 3".
  std::string listed(const std::vector<TermNumber>& values) const {
    std::string text;
    const std::size_t n = values.size();
    for (std::size_t k = 0; k < n; ++k) {
      // The separator goes before every value but the first: with n = 3, k = 1 gets ", " and k = 2
      // gets " and ". It is set as words, so a typeset style wraps each number on its own.
      if (k > 0) text += words(k + 1 == n ? " and " : ", ");
      text += math(values[k]);
    }
    return text;
  }

 private:
  const ProseStyle& style_;
};

// Starts with a blank because it follows a formula directly.
constexpr std::string_view kTooLarge = " is too large for the program's numbers";

// Column k (k >= 1) as the tableau computed it: product = root x previous
// value, value = product + coefficient. A step whose exact result would pass
// the largest real kept the value before it; the sentence says so rather
// than pretend the kept number is the product or the sum.
std::string column_sentence(const DivisionTexts& division, std::size_t k, const Prose& p) {
  const std::string root = p.math(division.root);
  // This read is why k must be at least 1.
  const std::string previous = p.math(division.values[k - 1]);
  const std::string product = p.math(division.products[k]);
  const std::string coefficient = p.math(division.coefficients[k]);
  const std::string value = p.math(division.values[k]);
  const bool product_overflowed = division.product_overflowed[k];

  // k counts from 0 and the reader's columns from 1, so k = 1 is "Column 2".
  std::string sentence = p.words("Column " + std::to_string(k + 1) + ": ");
  if (!product_overflowed) {
    sentence += p.words("multiply the root ") + root + p.words(" by the previous value ") + previous +
                p.words(" to get ") + product;
  } else {
    sentence += p.words("the root ") + root + p.words(" times the previous value ") + previous + p.words(kTooLarge) +
                p.words(", so the tableau keeps the product before it, ") + product;
  }
  // The product and the sum overflow independently, so four sentences are possible. After an
  // overflowed product the clause has already ended with the kept number, hence "; add" instead of
  // ", then add".
  if (!division.sum_overflowed[k]) {
    sentence += p.words(product_overflowed ? "; add" : ", then add") + p.words(" the coefficient ") + coefficient +
                p.words(" to get ") + value + p.words(".");
  } else {
    sentence += p.words("; ") + product + p.words(" plus the coefficient ") + coefficient + p.words(kTooLarge) +
                p.words(", so the tableau keeps the previous value, ") + value + p.words(".");
  }
  return sentence;
}

}  // namespace

// constinit guarantees that the table is ready before any code runs at startup. The fields are
// positional, with math ahead of words.
constinit const ProseStyle kPlainProse{&kPlainTerms, as_is, as_is, "\n", "...", "*"};

std::string worked_steps(const DivisionTexts& division, const ProseStyle& style) {
  const Prose p(style);
  const TermStyle& terms = p.terms();
  const int count = division.count();
  // Kept unwrapped, as is at_root, because both go into longer formulas before math is applied;
  // divisor and dividend are already wrapped and must not pass through math again.
  const std::string r = p.number(division.root);
  const std::string divisor = p.math(division.divisor_in(terms));
  const EquationSides sides = equation_sides(division, terms);
  const std::string dividend = p.math(sides.dividend);
  const TermNumber& remainder = division.values.back();
  // The quotient's coefficients before any rescaling, empty for a constant dividend. This and
  // back() above need at least one value.
  const std::vector<TermNumber> running(division.values.begin(), division.values.end() - 1);
  const std::string at_root = "P(" + r + ")";

  std::vector<std::string> lines;
  // For a divisor ax - b the tableau divides by x minus the root, and the quotient is then divided
  // by a. With 2x - 6 the root is 3: P = (x - 3)Q + R = (2x - 6)(Q/2) + R, so the remainder needs
  // no rescaling.
  if (division.scale) {
    lines.push_back(p.words("Divide ") + dividend + p.words(" by ") + divisor + p.words(": its root is ") + p.math(r) +
                    p.words(", so divide by ") + p.math(divisor_text(division.root, terms)) +
                    p.words(", then divide the quotient by ") + p.math(*division.scale) + p.words("."));
  } else {
    lines.push_back(p.words("Divide ") + dividend + p.words(" by ") + divisor + p.words(": the root is ") + p.math(r) +
                    p.words("."));
  }
  lines.push_back(p.words("Column 1: bring down the leading coefficient, ") + p.math(division.values[0]) + p.words("."));
  for (std::size_t k = 1; k < division.values.size(); ++k) lines.push_back(column_sentence(division, k, p));

  std::string remainder_line = p.words("The last value, ") + p.math(remainder) + p.words(", is the remainder");
  // Tested before the zero case: after an overflow, a kept 0 would not prove that the divisor is a
  // factor.
  if (division.overflowed()) {
    remainder_line += p.words("; as a number above was too large, it is not the value of ") + p.math(at_root) +
                      p.words(".");
  } else if (remainder.zero) {
    remainder_line += p.words(": ") + p.math(at_root + " = 0") + p.words(", so ") + divisor + p.words(" is a factor.");
  } else {
    remainder_line += p.words(": ") + p.math(at_root + " = " + p.number(remainder)) +
                      p.words(", and as it is not 0, ") + divisor + p.words(" is not a factor.");
  }
  lines.push_back(remainder_line);

  // One coefficient fewer than the dividend: 4 coefficients, a cubic, leave 3 for the quotient.
  const int quotient_count = count - 1;
  // Comes first because running is empty here and would be listed as nothing, whether or not there
  // is a scale.
  if (quotient_count == 0) {
    lines.push_back(p.words("The quotient is 0: a constant divided by ") + divisor + p.words(" is all remainder."));
  } else if (division.scale) {
    lines.push_back(p.words(quotient_count == 1 ? "The value before it, " : "The values before it, ") +
                    p.listed(running) + p.words(", divided by ") + p.math(*division.scale) +
                    p.words(quotient_count == 1 ? " is " : " are ") + p.listed(division.scaled) +
                    (quotient_count == 1 ? p.words(", the quotient.")
                                         : p.words(", the coefficients of the quotient: ") +
                                               p.math(polynomial_text(division.scaled, terms)) + p.words(".")));
  } else if (quotient_count == 1) {
    // A single coefficient is itself the quotient, so no polynomial is written after it.
    lines.push_back(p.words("The value before it, ") + p.listed(running) + p.words(", is the quotient."));
  } else {
    lines.push_back(p.words("The values before it, ") + p.listed(running) +
                    p.words(", are the coefficients of the quotient: ") + p.math(polynomial_text(running, terms)) +
                    p.words("."));
  }

  // The factored form as the screen writes it: the remainder over the divisor inside the parentheses.
  const std::string equation = p.math(sides.dividend + " = " + sides.factored);
  if (division.overflowed()) {
    // The screen shows the equation of the numbers it kept; it is not true.
    lines.push_back(p.words("As a number above was too large, the division overflowed: the screen's ") + equation +
                    p.words(" does not hold."));
  } else {
    lines.push_back(p.words("So ") + equation + p.words("."));
  }

  std::string text;
  // The line end follows the last sentence too.
  for (const std::string& line : lines) text += line + std::string(style.line_end);
  return text;
}

std::string worked_steps(const Division& division) { return worked_steps(division_texts(division)); }

}  // namespace synthdiv::division
