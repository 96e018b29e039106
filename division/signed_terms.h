#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "division/synthetic_division.h"
#include "numtext/real.h"

namespace synthdiv::division {

// A number as the writers of polynomial terms take it, whatever its type
// (the screen's reals, or exact fractions): its sign and the text of its
// magnitude. The one writer of terms then serves every form of a division.
struct TermNumber {
  bool negative = false;
  bool zero = false;
  std::string magnitude;     // ".5", "1E+20", "1/3", "0.125"
  bool exactly_one = false;  // the value itself is 1 or -1 (the leading form's test)
  bool grouped = false;      // a fraction, set in parentheses before x or "/": "(1/3)x"

  TermNumber negated() const;
};

// How the writers of terms set down what a term is made of, so that one
// set of rules (signs, ones, parentheses) serves the plain text and the
// typeset forms alike. The plain style is the screen's text.
struct TermStyle {
  std::string_view plus;
  std::string_view minus;
  std::string_view blank;  // after the sign of a term that is not the first
  std::string_view open;   // around a divisor
  std::string_view close;
  std::string_view x;
  // A magnitude; `set_apart` where it stands before x or over the divisor,
  // where the plain text puts a fraction in parentheses.
  std::string (*magnitude)(const TermNumber& value, bool set_apart);
  // base^exponent, for a power of x or of a factor: "x^3".
  std::string (*raised)(std::string_view base, int exponent);
  // A magnitude, set apart, over a divisor as written with `open` and
  // `close`: "4/(x - 2)".
  std::string (*over)(std::string_view magnitude, std::string_view divisor, const TermStyle& style);
};
extern const TermStyle kPlainTerms;

// A magnitude's text in its parts, for a style that typesets it: "26/27"
// is a quotient, "1.5E+20" a mantissa and a power of ten (exponent "20",
// "-7"); anything else is written as it is (`mantissa`).
struct MagnitudeParts {
  std::string mantissa;     // "26", "1.5", ".333333333333333", "0.125"
  std::string denominator;  // "27"; empty when not a quotient
  std::string exponent;     // "20", "-7"; empty without a power of ten
};
MagnitudeParts magnitude_parts(std::string_view magnitude);

// The canonical text of a real, as the screen writes it.
TermNumber term_number(const numtext::Real& value);

// The three texts a coefficient can take in a polynomial term.
//
//   value   signed term   signed coefficient   leading coefficient
//   3       "+ 3"         "+ 3"                "3"
//   -2      "- 2"         "- 2"                "-2"
//   1       "+ 1"         "+ "                 ""
//   -1      "- 1"         "- "                 "-"
//   -1.5    "- 1.5"       "- 1.5"              "-1.5"
//   -1/3    "- 1/3"       "- (1/3)"            "-(1/3)"
//
// The signed forms put their blank after the sign and copy the magnitude
// unchanged (".5" gives "+ .5").

// Zero is asked for only as the negated root 0 of the divisor factor, where
// the factor has to read "x - 0"; so zero gives "- 0".
std::string signed_term_text(const TermNumber& value, const TermStyle& style = kPlainTerms);

// As the signed term text, but a magnitude whose text reads exactly "1" is
// dropped, for a coefficient that stands before a power of x.
std::string signed_coefficient_text(const TermNumber& value, const TermStyle& style = kPlainTerms);

// For column 0 before a power of x: the number as it is, except that a
// magnitude of exactly 1 is written as nothing or as a bare "-".
std::string leading_coefficient_text(const TermNumber& value, const TermStyle& style = kPlainTerms);

// A whole term of column k (0 for the leading one) before x^power, as the
// equation rows write it: column 0 takes the leading form, a number with no
// power of x after it stands in full, and power -1 is the remainder over the
// divisor's text.
//   term_text(0, 3, 1, d) "x^3"   term_text(1, 1, -6, d) "- 6x"
//   term_text(2, 0, -6, d) "- 6"  term_text(3, -1, 4, "(x - 2)") "+ 4/(x - 2)"
//   term_text(1, -1, -26/27, "(x - 1/3)") "- (26/27)/(x - 1/3)"
std::string term_text(int k, int power, const TermNumber& value, std::string_view divisor,
                      const TermStyle& style = kPlainTerms);

// The divisor factor for a root: "(x - 2)", "(x + .5)", "(x - 0)"; and for
// a divisor ax + b given as such: "(2x - 1)", "(-x + 3)".
std::string divisor_text(const TermNumber& root, const TermStyle& style = kPlainTerms);
std::string divisor_text(const TermNumber& a, const TermNumber& b, const TermStyle& style = kPlainTerms);

// values[k] before the power highest_power - k, as the equation rows write
// them, except that the first term written takes the leading form even
// after zeros ("1000", not "+ 1000"); zero terms are left out, and nothing
// at all gives the empty text. A power of -1 is the remainder over the
// divisor.
std::string terms_text(std::span<const TermNumber> values, int highest_power, std::string_view divisor,
                       const TermStyle& style = kPlainTerms);

// A number's whole text: "-1.5", "2", "-26/27".
std::string number_text(const TermNumber& value, const TermStyle& style = kPlainTerms);

// The values as a polynomial, highest power first, in those terms:
// "x^3 - 6x^2 + 11x - 6"; "0" when every value is 0.
std::string polynomial_text(std::span<const TermNumber> values, const TermStyle& style = kPlainTerms);

// The same for reals: the first n values of a list.
std::vector<TermNumber> term_numbers(const CoefficientList& values, int n);
std::string divisor_text(const numtext::Real& root);
std::string polynomial_text(const CoefficientList& values, int n);

}  // namespace synthdiv::division
