#pragma once

#include <span>
#include <string>

#include "division/division_texts.h"
#include "division/signed_terms.h"

namespace synthdiv::division {

// A division's formulas as MathML, for a page that a screen reader reads
// aloud, written by the same writers of terms as the text: <mn> numbers,
// <mi>x</mi> and <msup> powers, <mfrac> fractions and remainders over the
// divisor, <mo>&#x2212;</mo> for minus. Each comes with the plain text it
// reads as, for copying, which is also the element's alttext.
struct MathText {
  std::string mathml;  // one <math> element
  std::string text;    // "x^3 - 6x^2 + 11x - 6"
};

extern const TermStyle kMathmlTerms;

// The polynomial of the values, highest power first.
MathText polynomial_mathml(std::span<const TermNumber> coefficients);
// The divisor, "(x - 2)" or as given, "(2x - 1)".
MathText divisor_mathml(const DivisionTexts& division);
// The equation dividend = divisor(quotient + remainder/divisor).
MathText equation_mathml(const DivisionTexts& division);

}  // namespace synthdiv::division
