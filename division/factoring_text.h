#pragma once

#include <functional>
#include <string>

#include "console/screen_text.h"
#include "division/division_texts.h"
#include "division/factoring.h"
#include "division/quadratic_roots.h"
#include "division/worked_steps.h"

namespace synthdiv::division {

// How the factoring is set down: its sentences and their formulas, the
// signs of its radicals, and each division drawn with its equation.
struct FactoringStyle {
  const ProseStyle* prose;
  RadicalSigns signs;
  std::function<std::string(const DivisionTexts&)> tableau;
};

// The factoring as a class would write it up, each line ended by a line
// feed: the polynomial with any common factor and power of x taken out,
// the candidates, then for each root the chain found the failed tries
// before it told briefly and its division drawn as `divide --exact` draws
// one (tableau_text); the quadratic formula for a quadratic left, or what a
// rest without a rational root is; then the factored form and the roots.
// Where there are many candidates or failed tries, their count and the
// first few.
//
//   P(x) = x^3 - 7x - 6
//   6 candidates p/q, p dividing 6 and q dividing 1: 1, -1, 2, -2, 3, -3, 6, -6
//
//   Tried 1: not a root (P(1) = -12)
//   Synthetic Division
//         -1│      1       0      -7      -6
//   ...
//   x^2 - x - 6 = 0 by the quadratic formula: x = (1 ± √25)/2, so x = 3 or x = -2
//
//   x^3 - 7x - 6 = (x - 3)(x + 1)(x + 2)
//   Roots: 3, -1, -2
//
// With steps, every try in words (the first twenty of many), each
// division's steps (worked_steps) and the quadratic formula worked with the
// numbers. P is the polynomial being divided: first the one with whole
// coefficients, then each quotient. `glyphs` writes the tableaux' code
// page 437 bytes, `signs` the roots' ± and √.
std::string factoring_text(const Factoring& factoring, bool with_steps, const console::GlyphTable& glyphs,
                           const RadicalSigns& signs);
// The same in another style.
std::string factoring_text(const Factoring& factoring, bool with_steps, const FactoringStyle& style);

// The product as a class writes it:
//   "(x - 3)(2x - 1)(x + 2)", "2x^2(x - 1)^2", "-(x - 2)(x^2 + x + 1)",
//   "(1/8)(2x - 1)(2x + 1)"; a lone factor without parentheses: "x^3 - 2".
std::string factored_text(const FactoredForm& form, const TermStyle& style = kPlainTerms);

// The roots with how often each is one, then the quadratic's others or
// what is left:
//   "3, 1/2, -2", "1 (multiplicity 3), -1 (multiplicity 2)",
//   "2, -1/2 ± (√3/2)i", "0, and the 3 roots of x^3 - 2, none of them rational"
std::string roots_text(const Factoring& factoring, const FactoredForm& form, const RadicalSigns& signs);
std::string roots_text(const Factoring& factoring, const FactoredForm& form, const FactoringStyle& style);

}  // namespace synthdiv::division
