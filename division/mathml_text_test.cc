/*
 * Checks a division's MathML against the plain text that comes with it. The first test reads each
 * formula's markup back into one line with a small recursive parser and compares it with the text,
 * both brought to one spelling first. Such a line loses grouping and blanks, so the second test
 * compares some markup literally.
 */
#include "division/mathml_text.h"

#include <gtest/gtest.h>

#include <regex>

#include "division/division_forms.h"
#include "division/polynomial_reading.h"

namespace synthdiv::division {
namespace {

DivisionTexts texts_of(std::string_view polynomial, std::string_view divisor, Arithmetic arithmetic) {
  numtext::ArithmeticFaults faults;
  return division_texts(read_polynomial(polynomial), read_divisor(divisor, 1), arithmetic, faults);
}

// The MathML read aloud as a line: each token's text, a power as base^exponent
// and a fraction as numerator/denominator. Fails the test on markup that is
// not well formed.
class Reading {
 public:
  explicit Reading(std::string_view markup) : markup_(markup) {}

  // Reads the element that starts at at_ and leaves at_ just past its closing tag, so that a
  // parent can call it for one child after another. An msup of x and 2 returns "x^2".
  std::string element() {
    EXPECT_EQ(markup_.substr(at_, 1), "<");
    const std::size_t end = markup_.find('>', at_);
    std::string_view tag = markup_.substr(at_ + 1, end - at_ - 1);
    at_ = end + 1;
    const std::string name(tag.substr(0, tag.find(' ')));
    if (name == "math") alttext_ = attribute(tag, "alttext");
    std::vector<std::string> parts;
    std::string text;
    // An unclosed element runs on to the end, where the empty rest is no closing tag either; the
    // check for the end comes first in the loop so that markup_[at_] is not read there.
    while (!markup_.substr(at_).starts_with("</")) {
      if (at_ >= markup_.size()) {
        ADD_FAILURE() << "<" << name << "> is not closed";
        return "";
      }
      if (markup_[at_] == '<') {
        parts.push_back(element());
      } else {
        text += markup_[at_++];
      }
    }
    const std::string closing = "</" + name + ">";
    EXPECT_TRUE(markup_.substr(at_).starts_with(closing)) << name << " closed by " << markup_.substr(at_, 12);
    at_ += closing.size();
    if (name == "mi" || name == "mn" || name == "mo") {
      EXPECT_TRUE(parts.empty());
      return decoded(text);
    }
    // Blanks between child elements are layout and are dropped; only the tokens above may hold
    // text.
    EXPECT_EQ(text.find_first_not_of(' '), std::string::npos) << "text in <" << name << ">: " << text;
    if (name == "msup" || name == "mfrac") {
      EXPECT_EQ(parts.size(), 2U) << name;
      // EXPECT_EQ lets the function go on after a failure, so this return is what keeps parts[0]
      // and parts[1] in range.
      if (parts.size() != 2) return "";
      return parts[0] + (name == "msup" ? "^" : "/") + parts[1];
    }
    EXPECT_TRUE(name == "mrow" || name == "math") << name;
    std::string joined;
    for (const std::string& part : parts) joined += part;
    return joined;
  }

  std::string alttext() const { return alttext_; }

 private:
  // The value as it stands between the quotes, with no character references decoded; empty when
  // the tag lacks the attribute.
  static std::string attribute(std::string_view tag, std::string_view name) {
    const std::size_t at = tag.find(std::string(name) + "=\"");
    if (at == std::string_view::npos) return "";
    const std::size_t start = at + name.size() + 2;
    return std::string(tag.substr(start, tag.find('"', start) - start));
  }

  static std::string decoded(std::string text) {
    text = std::regex_replace(text, std::regex("&#x2212;"), "-");
    return std::regex_replace(text, std::regex("&#x00D7;"), "\xc3\x97");
  }

  std::string_view markup_;
  std::size_t at_ = 0;
  std::string alttext_;
};

// Blanks and parentheses are not read; a power of ten is read as the
// text's exponent.
std::string as_read(std::string text) {
  // The literal is split because a hex escape takes every hex digit that follows, so an unsplit 10
  // would run into the byte before it. With the next line, 1.5×10^-20 becomes 1.5E-20 and the
  // text's 1E+20 becomes 1E20.
  text = std::regex_replace(text, std::regex("\xc3\x97" "10\\^"), "E");
  text = std::regex_replace(text, std::regex("E\\+"), "E");
  // The text writes (1/12)/(2x - 1) where the nested fractions read back as 1/12/2x-1.
  return std::regex_replace(text, std::regex("[ ()]"), "");
}

void expect_reads_as_its_text(const MathText& math) {
  SCOPED_TRACE(math.mathml);
  Reading reading(math.mathml);
  EXPECT_EQ(as_read(reading.element()), as_read(math.text));
  // Must follow element(), which picks up the alttext on its way. This comparison is exact, blanks
  // and parentheses included.
  EXPECT_EQ(reading.alttext(), math.text);
}

// In the row for 2x - 1, dividing x^3 - 1 at the root 1/2 gives 1, .5, .25 and the remainder
// -.875; the quotient is then halved to .5, .25, .125 while the remainder stays. A row with a null
// equation checks only that markup and text agree.
TEST(MathmlText, TheFormulasReadAsTheirPlainText) {
  struct Case {
    const char* polynomial;
    const char* divisor;
    Arithmetic arithmetic;
    const char* equation;
  };
  for (const Case& c : {
           Case{"x^3 - 6x^2 + 11x - 6", "2", Arithmetic::kScreen, "x^3 - 6x^2 + 11x - 6 = (x - 2)(x^2 - 4x + 3)"},
           Case{"1 0 0 -1", "1/3", Arithmetic::kExact,
                "x^3 - 1 = (x - 1/3)(x^2 + (1/3)x + 1/9 - (26/27)/(x - 1/3))"},
           Case{"2x^4 - x + 1/2", "3x + 2", Arithmetic::kExact, nullptr},
           Case{"1 0 0 -1", "2x - 1", Arithmetic::kScreen, "x^3 - 1 = (2x - 1)(.5x^2 + .25x + .125 - .875/(2x - 1))"},
           Case{"1 2 3", "1e20", Arithmetic::kScreen, "x^2 + 2x + 3 = (x - 1E+20)(x + 1E+20 + 1E+40/(x - 1E+20))"},
           Case{"-x^2 + 3", "1.5e-20", Arithmetic::kScreen, nullptr},
           Case{"5", "0", Arithmetic::kScreen, "5 = (x - 0)(5/(x - 0))"},
           Case{"0 0", "7", Arithmetic::kExact, "0 = (x - 7)(0)"},
       }) {
    SCOPED_TRACE(std::string(c.polynomial) + " by " + c.divisor);
    const DivisionTexts texts = texts_of(c.polynomial, c.divisor, c.arithmetic);
    const MathText equation = equation_mathml(texts);
    if (c.equation) {
      EXPECT_EQ(equation.text, c.equation);
    }
    expect_reads_as_its_text(equation);
    expect_reads_as_its_text(polynomial_mathml(texts.coefficients));
    expect_reads_as_its_text(divisor_mathml(texts));
  }
}

// At the root 1/2, x^2 - 1/3 leaves the remainder -1/3 + 1/4 = -1/12. Its minus becomes an
// operator before the fraction, and the numerator keeps 1/12 without a sign.
TEST(MathmlText, TheElementsOfTheTerms) {
  const DivisionTexts texts = texts_of("x^2 - 1/3", "2x - 1", Arithmetic::kExact);
  EXPECT_EQ(polynomial_mathml(texts.coefficients).mathml,
            "<math xmlns=\"http://www.w3.org/1998/Math/MathML\" alttext=\"x^2 - 1/3\"><mrow>"
            "<msup><mi>x</mi><mn>2</mn></msup> <mo>&#x2212;</mo><mfrac><mn>1</mn><mn>3</mn></mfrac>"
            "</mrow></math>");
  EXPECT_EQ(divisor_mathml(texts).mathml,
            "<math xmlns=\"http://www.w3.org/1998/Math/MathML\" alttext=\"(2x - 1)\"><mrow>"
            "<mo>(</mo><mn>2</mn><mi>x</mi> <mo>&#x2212;</mo><mn>1</mn><mo>)</mo></mrow></math>");
  // The remainder over the divisor, and a real's power of ten.
  EXPECT_NE(equation_mathml(texts).mathml.find(
                "<mo>&#x2212;</mo><mfrac><mrow><mfrac><mn>1</mn><mn>12</mn></mfrac></mrow>"
                "<mrow><mn>2</mn><mi>x</mi> <mo>&#x2212;</mo><mn>1</mn></mrow></mfrac>"),
            std::string::npos)
      << equation_mathml(texts).mathml;
  // The exponent's minus and 20 share an mrow because msup takes exactly two children, base and
  // exponent.
  EXPECT_NE(polynomial_mathml(std::vector<TermNumber>{term_number(-1.5e-20L)}).mathml.find(
                "<mo>&#x2212;</mo><mrow><mn>1.5</mn><mo>&#x00D7;</mo><msup><mn>10</mn>"
                "<mrow><mo>&#x2212;</mo><mn>20</mn></mrow></msup></mrow>"),
            std::string::npos);
}

}  // namespace
}  // namespace synthdiv::division
