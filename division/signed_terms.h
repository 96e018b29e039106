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
std::string signed_term_text(const TermNumber& value);

// As the signed term text, but a magnitude whose text reads exactly "1" is
// dropped, for a coefficient that stands before a power of x.
std::string signed_coefficient_text(const TermNumber& value);

// For column 0 before a power of x: the number as it is, except that a
// magnitude of exactly 1 is written as nothing or as a bare "-".
std::string leading_coefficient_text(const TermNumber& value);

// A whole term of column k (0 for the leading one) before x^power, as the
// equation rows write it: column 0 takes the leading form, a number with no
// power of x after it stands in full, and power -1 is the remainder over the
// divisor's text.
//   term_text(0, 3, 1, d) "x^3"   term_text(1, 1, -6, d) "- 6x"
//   term_text(2, 0, -6, d) "- 6"  term_text(3, -1, 4, "(x - 2)") "+ 4/(x - 2)"
//   term_text(1, -1, -26/27, "(x - 1/3)") "- (26/27)/(x - 1/3)"
std::string term_text(int k, int power, const TermNumber& value, std::string_view divisor);

// The divisor factor for a root: "(x - 2)", "(x + .5)", "(x - 0)"; and for
// a divisor ax + b given as such: "(2x - 1)", "(-x + 3)".
std::string divisor_text(const TermNumber& root);
std::string divisor_text(const TermNumber& a, const TermNumber& b);

// values[k] before the power highest_power - k, as the equation rows write
// them, except that the first term written takes the leading form even
// after zeros ("1000", not "+ 1000"); zero terms are left out, and nothing
// at all gives the empty text. A power of -1 is the remainder over the
// divisor.
std::string terms_text(std::span<const TermNumber> values, int highest_power, std::string_view divisor);

// A number's whole text: "-1.5", "2", "-26/27".
std::string number_text(const TermNumber& value);

// The values as a polynomial, highest power first, in those terms:
// "x^3 - 6x^2 + 11x - 6"; "0" when every value is 0.
std::string polynomial_text(std::span<const TermNumber> values);

// The same for reals: the first n values of a list.
std::vector<TermNumber> term_numbers(const CoefficientList& values, int n);
std::string divisor_text(const numtext::Real& root);
std::string polynomial_text(const CoefficientList& values, int n);

}  // namespace synthdiv::division
