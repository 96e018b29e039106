#pragma once

#include <string>
#include <string_view>

#include "division/division_texts.h"
#include "division/factoring.h"
#include "division/quadratic_roots.h"
#include "division/signed_terms.h"
#include "division/worked_steps.h"

namespace synthdiv::division {

// A division and a factoring as LaTeX, for a teacher's handout: the same
// numbers, terms and sentences as the text forms, written by the same
// writers in LaTeX's style. Everything needs only the article class and
// amsmath.

// Text made safe to stand among LaTeX's words: its special characters
// (\ { } $ & # % _ ^ ~ < > | " `) written as the characters themselves,
// "--" kept from becoming a dash, a line break as a blank, and other
// control characters left out.
//   "50% & <more>"  "50\% \& \textless{}more\textgreater{}"
std::string latex_escaped(std::string_view text);

// Terms in math: fractions "\frac{1}{3}", a real's exponent
// "1.5\times10^{20}", powers "x^{3}", the divisor "\left(x - 2\right)",
// a remainder over it "\frac{4}{x - 2}".
extern const TermStyle kLatexTerms;
// Sentences: words escaped, each formula "$...$", a paragraph each.
extern const ProseStyle kLatexProse;
inline constexpr RadicalSigns kLatexSigns{"\\pm ", "\\sqrt{", "}", true};

// The tableau as a tabular, after the screen's title as a heading: the
// bar between the root and the coefficients on the rows of the
// coefficients and the products, the rule under the products, the running
// values without the bar, and for a divisor ax - b the quotient's
// coefficients divided by a; then the equation, the dividend and "=" on
// its first line, the factored form on the second.
std::string latex_tableau(const DivisionTexts& division);

// The tableau, then with `with_steps` the steps in words.
std::string latex_division(const DivisionTexts& division, bool with_steps);

// The factoring's chain (factoring_text.h) with each division's tableau.
std::string latex_factoring(const Factoring& factoring, bool with_steps);

// What stands before and after a body to make it a whole document.
std::string latex_document_start();
std::string latex_document_end();

}  // namespace synthdiv::division
