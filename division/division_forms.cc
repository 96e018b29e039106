/*
 * Works out one division and writes it as text, by one of three routes: exact numbers, reals by x
 * - r, or reals by ax - b. The reals always start from a division by the root, and a divisor with
 * a leading factor then has its quotient scaled. Except for the plain reals, whose tableau is the
 * drawn screen, the tableau and steps are written from a DivisionTexts.
 */
#include "division/division_forms.h"

#include "console/screen_text.h"
#include "division/exact_division.h"
#include "division/tableau.h"
#include "division/tableau_text.h"
#include "division/worked_steps.h"

namespace synthdiv::division {
namespace {

// Passes each screen byte through unchanged, so the text stays in code page 437.
std::string cells(std::uint8_t byte) { return std::string(1, static_cast<char>(byte)); }

DivisionTexts exact_texts(const PolynomialReading& polynomial, const DivisorReading& divisor) {
  // One fraction, in the divisor or in any coefficient, puts the whole division in fraction
  // notation; otherwise it is written in decimals.
  bool fraction = divisor.fraction;
  std::vector<exact::Rational> coefficients;
  for (const exact::WrittenNumber& number : polynomial.written) {
    coefficients.push_back(number.value);
    fraction = fraction || number.notation == exact::Notation::kFraction;
  }
  const exact::Notation notation = fraction ? exact::Notation::kFraction : exact::Notation::kDecimal;
  const ExactDivision division = divisor.linear
                                     ? divide_exactly(coefficients, divisor.exact_a, -divisor.exact_c, notation)
                                     : divide_exactly(coefficients, divisor.exact_root, notation);
  return division_texts(division);
}

// The reals by ax - b: the division by x - b/a, then its quotient divided
// by a, each quotient one rounding.
DivisionTexts scaled_texts(const Division& division, const DivisorReading& divisor,
                           numtext::ArithmeticFaults& faults) {
  DivisionTexts texts = division_texts(division);
  texts.scale = term_number(divisor.a);
  // The last column is the remainder and is left undivided, since P = (x - b/a)Q + R = (ax -
  // b)(Q/a) + R. For 2x^2 + 3x + 5 by 2x - 1 the values at 1/2 are 2, 4, 7: the quotient becomes
  // 1, 2 and the remainder stays 7.
  for (int k = 0; k + 1 < division.count; ++k) {
    numtext::Real scaled = 0;
    numtext::assign_quotient(faults, scaled, division.column(k).value, divisor.a);
    texts.scaled.push_back(term_number(scaled));
  }
  texts.constant = term_number(divisor.c);
  // Replaces the divisor text that division_texts made from the root; scale and constant must be
  // set before this.
  texts.divisor = divisor_text(*texts.scale, texts.constant);
  return texts;
}

// With a = 1 the quotient needs no scaling, so such a divisor takes the plain x - r route. Only
// the reals ask this; the exact route goes by `linear` alone.
bool scaled(const DivisorReading& divisor) { return divisor.linear && divisor.a != 1; }

DivisionForms text_forms(const DivisionTexts& texts, bool with_steps) {
  return {tableau_text(texts), with_steps ? worked_steps(texts) : ""};
}

}  // namespace

DivisionTexts division_texts(const PolynomialReading& polynomial, const DivisorReading& divisor,
                             Arithmetic arithmetic, numtext::ArithmeticFaults& faults) {
  if (arithmetic == Arithmetic::kExact) return exact_texts(polynomial, divisor);
  const Division division = divide(polynomial.coefficients, polynomial.count, divisor.root, faults);
  return scaled(divisor) ? scaled_texts(division, divisor, faults) : division_texts(division);
}

DivisionForms division_forms(const PolynomialReading& polynomial, const DivisorReading& divisor,
                             Arithmetic arithmetic, bool with_steps, numtext::ArithmeticFaults& faults) {
  if (arithmetic == Arithmetic::kExact) return text_forms(exact_texts(polynomial, divisor), with_steps);
  const Division division = divide(polynomial.coefficients, polynomial.count, divisor.root, faults);
  if (scaled(divisor)) return text_forms(scaled_texts(division, divisor, faults), with_steps);
  return {console::screen_text(division_screen(division), cells), with_steps ? worked_steps(division) : ""};
}

}  // namespace synthdiv::division
