/*
 * Writes a polynomial, a divisor or a whole equation as MathML together with the same formula in
 * plain text. The shared term writers do the work: they are run once with kMathmlTerms, whose
 * functions supply numbers, powers and fractions as elements, and once in the plain style. The two
 * results meet in math, which wraps the markup and uses the plain text as its alternative.
 */
#include "division/mathml_text.h"

namespace synthdiv::division {
namespace {

constexpr std::string_view kMinus = "<mo>&#x2212;</mo>";

// The content goes in as it is, so it must already be markup or text without special characters.
std::string element(std::string_view name, std::string_view inside) {
  return "<" + std::string(name) + ">" + std::string(inside) + "</" + std::string(name) + ">";
}

std::string mathml_magnitude(const TermNumber& value, bool) {
  const MagnitudeParts parts = magnitude_parts(value.magnitude);
  if (!parts.denominator.empty()) return element("mfrac", element("mn", parts.mantissa) + element("mn", parts.denominator));
  if (parts.exponent.empty()) return element("mn", parts.mantissa);
  // The minus of an exponent such as -20 becomes an operator of its own. It is then grouped with
  // the digits, because msup takes exactly two children.
  const std::string exponent = parts.exponent.starts_with('-')
                                   ? element("mrow", std::string(kMinus) + element("mn", parts.exponent.substr(1)))
                                   : element("mn", parts.exponent);
  return element("mrow", element("mn", parts.mantissa) + "<mo>&#x00D7;</mo>" +
                             element("msup", element("mn", "10") + exponent));
}

// The comparison relies on kMathmlTerms writing its variable in exactly this form; another
// spelling would merely gain a needless group.
std::string mathml_raised(std::string_view base, int exponent) {
  // A base of more than one element is made one.
  const std::string single = base == "<mi>x</mi>" ? std::string(base) : element("mrow", base);
  return element("msup", single + element("mn", std::to_string(exponent)));
}

std::string mathml_over(std::string_view magnitude, std::string_view divisor, const TermStyle& style) {
  // The divisor's parentheses are whole elements here, so they are cut off by the length of the
  // style's marks and not by one character.
  if (divisor.starts_with(style.open) && divisor.ends_with(style.close)) {
    divisor = divisor.substr(style.open.size(), divisor.size() - style.open.size() - style.close.size());
  }
  return element("mfrac", element("mrow", magnitude) + element("mrow", divisor));
}

// Goes character by character, so that the ampersand of an entity just added is not escaped again.
std::string attribute_escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

// The plain text is escaped for the attribute but handed back unescaped beside the markup.
MathText math(const std::string& inside, const std::string& text) {
  return {"<math xmlns=\"http://www.w3.org/1998/Math/MathML\" alttext=\"" + attribute_escaped(text) + "\">" +
              element("mrow", inside) + "</math>",
          text};
}

}  // namespace

// The blank between terms is empty, as spacing around operators is left to whatever displays the
// MathML.
constinit const TermStyle kMathmlTerms{"<mo>+</mo>", kMinus, "", "<mo>(</mo>", "<mo>)</mo>", "<mi>x</mi>",
                                       mathml_magnitude, mathml_raised, mathml_over};

MathText polynomial_mathml(std::span<const TermNumber> coefficients) {
  return math(polynomial_text(coefficients, kMathmlTerms), polynomial_text(coefficients));
}

MathText divisor_mathml(const DivisionTexts& division) {
  return math(division.divisor_in(kMathmlTerms), division.divisor_in(kPlainTerms));
}

MathText equation_mathml(const DivisionTexts& division) {
  // Both forms come from the same division, so the alternative text cannot differ from the formula
  // in its numbers.
  const EquationSides sides = equation_sides(division, kMathmlTerms);
  const EquationSides plain = equation_sides(division);
  return math(sides.dividend + "<mo>=</mo>" + sides.factored, plain.dividend + " = " + plain.factored);
}

}  // namespace synthdiv::division
