/*
 * Turns a finished factoring into text: the factored form alone, the list of roots alone, or the
 * whole account, told briefly or step by step. The account follows the chain: what was taken out,
 * the candidates, a stage for each entry of failed_tries, then the quadratic or linear rest, and
 * last the factored form and the roots. Failed candidates come without their remainders, so each
 * one told is divided again here. The sentences are written once, with running text and formulas
 * kept apart, and the style passed in decides how each is rendered. The factoring must come from
 * factor_polynomial, since the code relies on whole coefficients with short end coefficients and a
 * nonzero constant term.
 */
#include "division/factoring_text.h"

#include <cstdlib>

#include "division/signed_terms.h"
#include "division/tableau_text.h"
#include "division/worked_steps.h"
#include "exact/rational_text.h"

namespace synthdiv::division {
namespace {

using exact::BigInteger;
using exact::Notation;
using exact::Rational;

// So many numbers in a list before it is cut short; so many tries in words.
constexpr std::size_t kListed = 12;
// Limits two things in a brief line: above 6 failures the candidates give way to their count, and
// the remainders stop after the sixth.
constexpr std::size_t kToldBriefly = 6;
// Each try told in steps costs a division and a sentence, so those past 20 share one closing
// sentence.
constexpr std::size_t kToldInSteps = 20;

std::vector<TermNumber> terms_of(const std::vector<Rational>& coefficients) {
  std::vector<TermNumber> terms;
  for (const Rational& a : coefficients) terms.push_back(term_number(a, Notation::kFraction));
  return terms;
}

// The remainder P(c), by the synthetic division a try is.
Rational value_at(const std::vector<Rational>& dividend, const Candidate& c) {
  // The last number of the division is the remainder, which is P(c). For 2x^3 - 3x^2 - 11x + 6 and
  // c = 1 the row runs 2, -1, -12, -6, so P(1) = -6. The divisor here is x - c even for a
  // fraction, while the chain divides by qx - p once it has a root.
  return divide_exactly(dividend, c.value(), Notation::kFraction).values.back();
}

// Reads the numerator alone, so the value has to be whole, and it has to fit 64 bits. The end
// coefficients it is called on do: why_not_factored holds them to 9 digits, and those of a
// quotient divide those of its dividend.
std::int64_t magnitude_of(const Rational& whole) { return std::llabs(whole.numerator().convert_to<std::int64_t>()); }

// "2x^2", "-(1/8)", "x", "-": what stands before the factors.
std::string prefix_text(const Rational& constant, int x_power, const TermStyle& style) {
  // Without a power of x, a constant of 1 gives an empty text and -1 a bare "-", as factors
  // follow. With a power the two make one term: 2 and 3 give "2x^3".
  const TermNumber c = term_number(constant, Notation::kFraction);
  return x_power == 0 ? leading_coefficient_text(c, style) : term_text(0, x_power, c, "", style);
}

// "(-7)^2": a negative number squared in parentheses.
std::string squared_base(const BigInteger& value) { return value < 0 ? "(" + value.str() + ")" : value.str(); }

// The factoring's sentences in a style: words, formulas, and the numbers
// and polynomials in those formulas.
class Writer {
 public:
  // Holds references into the style, so the style must outlive the writer.
  explicit Writer(const FactoringStyle& style) : style_(style), terms_(*style.prose->terms), signs_(style.signs) {}

  // What words and math return is finished text and must not go through either again. The number,
  // polynomial and list methods below return raw formula pieces, which still have to be passed to
  // math.
  std::string words(std::string_view text) const { return style_.prose->words(text); }
  std::string math(std::string_view formula) const { return style_.prose->math(formula); }
  std::string end() const { return std::string(style_.prose->line_end); }
  const TermStyle& terms() const { return terms_; }
  std::string_view ellipsis() const { return style_.prose->ellipsis; }
  std::string_view times() const { return style_.prose->times; }
  const RadicalSigns& signs() const { return signs_; }

  std::string number(const Rational& value) const {
    return number_text(term_number(value, Notation::kFraction), terms_);
  }
  // Lets listed take candidates as well as rationals, since it calls number on whatever its items
  // are.
  std::string number(const Candidate& candidate) const { return number(candidate.value()); }
  std::string polynomial(const std::vector<Rational>& coefficients) const {
    return polynomial_text(terms_of(coefficients), terms_);
  }

  // "1, -1, 2", the first kListed of many and "...".
  template <class Item>
  std::string listed(const std::vector<Item>& items, std::size_t most = kListed) const {
    std::string text;
    for (std::size_t k = 0; k < items.size() && k < most; ++k) {
      if (k > 0) text += ", ";
      text += number(items[k]);
    }
    // The mark for more appears when something was really cut: 12 items stand in full, 13 show
    // twelve and the ellipsis.
    if (items.size() > most) text += ", " + std::string(ellipsis());
    return text;
  }
  // For the lists of divisors. As a non-template it is chosen over the template for 64-bit
  // integers, and the conversion to rationals then leads to the template instead of back here.
  std::string listed(const std::vector<std::int64_t>& items) const {
    return listed(std::vector<Rational>(items.begin(), items.end()));
  }

  std::string grouped(std::string_view inside) const {
    return std::string(terms_.open) + std::string(inside) + std::string(terms_.close);
  }

  // Calls the function the style brings. The style that roots_text builds from signs alone leaves
  // it empty, so code that lists roots must not come here.
  std::string tableau(const RootDivision& division) const { return style_.tableau(division_texts(division.division)); }
  std::string steps(const RootDivision& division) const {
    return worked_steps(division_texts(division.division), *style_.prose);
  }

 private:
  const FactoringStyle& style_;
  const TermStyle& terms_;
  const RadicalSigns& signs_;
};

// "Tried 1, -1: not roots (P(1) = -6, P(-1) = -12)"; of many, their count.
std::string tried_briefly(const std::vector<Candidate>& failed, const std::vector<Rational>& dividend, bool quotient,
                          const Writer& w) {
  // Expects at least one failure; factoring_text skips the line for a stage without any. With 7
  // failures it reads "Tried 7 candidates", then six remainders and the ellipsis.
  std::string text = w.words("Tried ");
  text += failed.size() <= kToldBriefly ? w.math(w.listed(failed)) : w.words(std::to_string(failed.size()) + " candidates");
  if (quotient) text += w.words(" on the quotient");
  text += w.words(failed.size() == 1 ? ": not a root (" : ": not roots (");
  std::string values;
  for (std::size_t k = 0; k < failed.size() && k < kToldBriefly; ++k) {
    if (k > 0) values += ", ";
    // P stands for the dividend of this stage, so after the first division the values are those of
    // the quotient, not of the polynomial first given.
    values += "P(" + w.number(failed[k]) + ") = " + w.number(value_at(dividend, failed[k]));
  }
  if (failed.size() > kToldBriefly) values += ", " + std::string(w.ellipsis());
  return text + w.math(values) + w.words(")") + w.end();
}

// An empty list gives an empty text, so the caller needs no check. The sentences may say "not 0"
// without testing, because failed_tries holds candidates that were found not to be roots. Of 25
// failures, 20 are told and the last sentence counts the other 5.
std::string tried_in_steps(const std::vector<Candidate>& failed, const std::vector<Rational>& dividend, const Writer& w) {
  std::string text;
  for (std::size_t k = 0; k < failed.size() && k < kToldInSteps; ++k) {
    const std::string c = w.math(w.number(failed[k]));
    text += w.words("Try ") + c + w.words(": the division by ") +
            w.math(divisor_text(term_number(failed[k].value(), Notation::kFraction), w.terms())) + w.words(" leaves ") +
            w.math("P(" + w.number(failed[k]) + ") = " + w.number(value_at(dividend, failed[k]))) +
            w.words(", not 0, so ") + c + w.words(" is not a root.") + w.end();
  }
  if (failed.size() > kToldInSteps) {
    text += w.words("The other " + std::to_string(failed.size() - kToldInSteps) +
                    " candidates leave remainders too: none is a root.") +
            w.end();
  }
  return text;
}

// Lists the candidates of the whole polynomial once, before any division; later quotients merely
// rule some of them out. For 2x^3 - 3x^2 - 11x + 6, p is 1, 2, 3 or 6 and q is 1 or 2. In lowest
// terms and with both signs that makes 12 values, just as many as a list shows uncut.
std::string candidates_text(const Factoring& factoring, bool with_steps, const Writer& w) {
  // Not 0, because every power of x was taken out before; 0 would have no finite list of divisors.
  const std::int64_t constant = magnitude_of(factoring.whole.back());
  const std::int64_t leading = magnitude_of(factoring.whole.front());
  const std::vector<Candidate> candidates = root_candidates(constant, leading);
  const std::string count = std::to_string(candidates.size()) + " candidates";
  const std::string p = w.math("p");
  const std::string q = w.math("q");
  if (!with_steps) {
    return w.words(count + " ") + w.math("p/q") + w.words(", ") + p + w.words(" dividing ") +
           w.math(std::to_string(constant)) + w.words(" and ") + q + w.words(" dividing ") +
           w.math(std::to_string(leading)) + w.words(": ") + w.math(w.listed(candidates)) + w.end();
  }
  return w.words("A rational root ") + w.math("p/q") + w.words(" in lowest terms has ") + p +
         w.words(" dividing the constant term, ") + w.math(std::to_string(constant)) + w.words(", and ") + q +
         w.words(" dividing the leading coefficient, ") + w.math(std::to_string(leading)) + w.words(".") + w.end() +
         p + w.words(": ") + w.math(w.listed(divisors(constant))) + w.end() + q + w.words(": ") +
         w.math(w.listed(divisors(leading))) + w.end() + w.words("So " + count) +
         w.words(", tried whole numbers first, smaller before larger, + before -: ") + w.math(w.listed(candidates)) +
         w.end();
}

// x = (-b ± √D)/(2a), as the numbers make it, without the "x = ".
std::string formula_text(const QuadraticRoots& q, const std::string& under, const RadicalSigns& signs) {
  // The root comes in as text, so the same fraction can be written with the plain root, the
  // simplified radical or the imaginary number in turn. For x^2 - 2x - 11 that is 2 ± √48 over 2,
  // then 2 ± 4√3 over 2.
  const std::string plus_minus(signs.plus_minus);
  const std::string two_a = BigInteger(2 * q.a).str();
  // With b = 0 the numerator is a single root and not a sum, so ± moves in front of the fraction
  // and no "0 ±" is written.
  if (q.b == 0) return plus_minus + quotient_text(under, false, two_a, signs);
  return quotient_text(BigInteger(-q.b).str() + " " + plus_minus + " " + under, true, two_a, signs);
}

// A root of more than a number: "√(b^2 - 4ac)", "sqrt(b^2 - 4ac)".
std::string root_of_words(const std::string& words, const RadicalSigns& signs) {
  // A sign with no closing piece, such as "√", needs brackets to show how far it reaches. One that
  // closes itself already has them, and a second pair would be too many.
  if (signs.root_close.empty()) return std::string(signs.root_open) + "(" + words + ")";
  return std::string(signs.root_open) + words + std::string(signs.root_close);
}

// A negative number under the root is bracketed too: "√(-3)", never "√-3",
// which reads as minus the root of 3.
std::string root_of(const BigInteger& value, const RadicalSigns& signs) {
  if (value < 0) return root_of_words(value.str(), signs);
  return std::string(signs.root_open) + value.str() + std::string(signs.root_close);
}

// Takes the name as a raw formula, not yet passed through math, because "= 0" is joined to it
// inside one formula.
std::string quadratic_briefly(const QuadraticRoots& q, const std::string& name, const Writer& w) {
  const RadicalSigns& signs = w.signs();
  const std::string formula = formula_text(q, root_of(q.discriminant, signs), signs);
  std::string text = w.math(name + " = 0") + w.words(" by the quadratic formula: ");
  if (q.rational()) {
    text += w.math("x = " + formula) + w.words(", so ") + w.math("x = " + w.number(q.larger()));
    // A discriminant of 0 counts as rational too, with both roots equal, so it is caught here
    // before "or" would name the same number twice.
    if (q.discriminant == 0) return text + w.words(" twice") + w.end();
    return text + w.words(" or ") + w.math("x = " + w.number(q.smaller())) + w.end();
  }
  const std::string simplest = irrational_roots_text(q, signs);
  // The simplified form is added when it differs: x^2 - 3x + 1 stops at (3 ± √5)/2, while x^2 - 2x
  // - 11 goes on to 1 ± 2√3.
  text += w.math("x = " + formula + (simplest != formula ? " = " + simplest : ""));
  return text + w.words(q.complex() ? ", not real, so " : ", not rational, so ") + w.math(name) +
         w.words(" stays a factor") + w.end();
}

// The cases are tested in an order that matters: zero before rational, as zero is rational too,
// and negative before the test for a square factor, as -3 would pass for a number whose root
// simply stays as it is.
std::string quadratic_in_steps(const QuadraticRoots& q, const std::string& name, const Writer& w) {
  const RadicalSigns& signs = w.signs();
  const std::string plus_minus(signs.plus_minus);
  const BigInteger b_squared = q.b * q.b;
  const BigInteger four_ac = 4 * q.a * q.c;
  std::string text =
      w.math(name) + w.words(" is a quadratic: its roots by the quadratic formula ") +
      w.math("x = " + quotient_text("-b " + plus_minus + " " + root_of_words("b^2 - 4ac", signs), true, "2a", signs,
                                    true)) +
      w.words(", with ") + w.math("a = " + q.a.str()) + w.words(", ") + w.math("b = " + q.b.str()) + w.words(" and ") +
      w.math("c = " + q.c.str()) + w.words(".") + w.end();
  // The sign of 4ac goes into the operator and its size is printed after it, so no "- -44"
  // appears. For x^2 - 2x - 11: (-2)^2 - 4(1)(-11) = 4 + 44 = 48.
  text += w.math("b^2 - 4ac = " + squared_base(q.b) + "^2 - 4(" + q.a.str() + ")(" + q.c.str() + ") = " +
                 b_squared.str() + (four_ac < 0 ? " + " : " - ") +
                 BigInteger(boost::multiprecision::abs(four_ac)).str() + " = " + q.discriminant.str()) +
          w.words(".") + w.end();
  const std::string d = q.discriminant.str();
  const std::string formula = "x = " + formula_text(q, root_of(q.discriminant, signs), signs);
  if (q.discriminant == 0) {
    return text + w.words("It is 0, so ") + w.math(formula + " = " + w.number(q.real)) +
           w.words(", one root twice.") + w.end();
  }
  if (q.rational()) {
    // The discriminant is a perfect square here and s its root. For 6x^2 - 5x + 1 it is 1, so x =
    // (5 + 1)/12 = 1/2 or (5 - 1)/12 = 1/3. The + goes with the larger root because a is positive.
    const std::string s = q.split.outside.str();
    const std::string two_a = BigInteger(2 * q.a).str();
    const std::string minus_b = BigInteger(-q.b).str();
    return text + w.math(d + " = " + s + "^2") + w.words(", so ") + w.math(formula) + w.words(": ") +
           w.math("x = " + quotient_text(minus_b + " + " + s, true, two_a, signs) + " = " + w.number(q.larger())) +
           w.words(" or ") +
           w.math("x = " + quotient_text(minus_b + " - " + s, true, two_a, signs) + " = " + w.number(q.smaller())) +
           w.words(".") + w.end();
  }
  const std::string simplest = irrational_roots_text(q, signs);
  if (q.complex()) {
    // The split is of the discriminant's size, and the minus sign becomes i. For x^2 + 2x + 5 the
    // discriminant is -16, its root 4i, and (-2 ± 4i)/2 comes to -1 ± 2i.
    const std::string imaginary = imaginary_text(Rational(q.split.outside), q.split.inside, signs);
    text += w.math(d) + w.words(" is negative: ") + w.math(root_of(q.discriminant, signs) + " = " + imaginary) +
            w.words(", so ") + w.math(formula + " = " + formula_text(q, imaginary, signs) + " = " + simplest) +
            w.words(".") + w.end();
    return text + w.words("The roots are not real, so ") + w.math(name) + w.words(" stays a factor.") + w.end();
  }
  // Nothing more can be simplified: the root stands with the factor 1, so no number cancels
  // against 2a, and the formula is already the final form.
  if (q.split.outside == 1) {
    text += w.math(d) + w.words(" has no square factor, so ") + w.math(root_of(q.discriminant, signs)) +
            w.words(" stays as it is: ") + w.math(formula) + w.words(".") + w.end();
  } else {
    // The square factor comes out of the root first and the fraction is reduced after: 48 = 4^2 ·
    // 3, so √48 = 4√3, and (2 ± 4√3)/2 = 1 ± 2√3.
    const std::string radical = radical_text(q.split.outside, q.split.inside, signs);
    text += w.math(d + " = " + q.split.outside.str() + "^2 " + std::string(w.times()) + " " + q.split.inside.str()) +
            w.words(", so ") + w.math(root_of(q.discriminant, signs) + " = " + radical) + w.words(" and ") +
            w.math(formula + " = " + formula_text(q, radical, signs) + " = " + simplest) + w.words(".") + w.end();
  }
  return text + w.words("The roots are not rational, so ") + w.math(name) + w.words(" stays a factor.") + w.end();
}

// What a rest of degree 3 or more without a rational root is: a cubic
// has no factor then, as one of two factors would be linear; a higher one
// may still be a product of factors of degree 2 or more.
std::string without_rational_root(const std::vector<Rational>& rest, const Writer& w) {
  const std::string name = w.math(w.polynomial(rest));
  if (rest.size() == 4) {
    return name + w.words(" has no rational root, so as a cubic it has no factor with rational coefficients.") + w.end();
  }
  // The caution is needed from degree 4 on: x^4 + x^2 + 1 has no rational root and yet is (x^2 + x
  // + 1)(x^2 - x + 1).
  return name +
         w.words(" has no rational root: it is left as it is (it may still be a product of factors of degree 2 or more).") +
         w.end();
}

// The function keeps a reference to the glyph table, so the table must live as long as the style
// is used.
FactoringStyle plain_style(const console::GlyphTable& glyphs, const RadicalSigns& signs) {
  return {&kPlainProse, signs,
          [&glyphs](const DivisionTexts& texts) { return console::glyph_text(tableau_text(texts), glyphs); }};
}

}  // namespace

std::string factored_text(const FactoredForm& form, const TermStyle& style) {
  std::string text = prefix_text(form.constant, form.x_power, style);
  // A single factor with nothing before it and no power is the polynomial itself and goes without
  // parentheses: "x^3 - 2". Any prefix brings them back, as in "-(2/3)(x + 6)". With no factors at
  // all, as for 3x^2, the prefix is the whole answer.
  const bool alone = text.empty() && form.factors.size() == 1 && form.factors.front().power == 1;
  for (const Factor& factor : form.factors) {
    const std::string polynomial = polynomial_text(terms_of(factor.coefficients), style);
    if (alone) return polynomial;
    const std::string grouped = std::string(style.open) + polynomial + std::string(style.close);
    text += factor.power > 1 ? style.raised(grouped, factor.power) : grouped;
  }
  return text;
}

std::string roots_text(const Factoring& factoring, const FactoredForm& form, const FactoringStyle& style) {
  const Writer w(style);
  std::string text;
  for (const RationalRoot& root : rational_roots(form)) {
    if (!text.empty()) text += w.words(", ");
    text += w.math(w.number(root.value));
    if (root.multiplicity > 1) text += w.words(" (multiplicity " + std::to_string(root.multiplicity) + ")");
  }
  // Rational roots of the quadratic are already in the list above, as its linear factors are in
  // the form; adding them here would name them twice.
  if (factoring.quadratic && !factoring.quadratic->rational()) {
    if (!text.empty()) text += w.words(", ");
    text += w.math(irrational_roots_text(*factoring.quadratic, w.signs()));
  }
  // Cannot meet the case above, since a quadratic has 3 coefficients and this rest at least 4. The
  // degree, and so the number of roots, is one less than the number of coefficients.
  if (factoring.rest_without_rational_root()) {
    if (!text.empty()) text += w.words(", and ");
    text += w.words("the " + std::to_string(factoring.rest.size() - 1) + " roots of ") +
            w.math(w.polynomial(factoring.rest)) + w.words(", none of them rational");
  }
  return text;
}

std::string roots_text(const Factoring& factoring, const FactoredForm& form, const RadicalSigns& signs) {
  // The temporary style lives until the call returns, which is all the writer inside needs. Its
  // tableau function is left empty, as a list of roots draws none.
  return roots_text(factoring, form, FactoringStyle{&kPlainProse, signs, {}});
}

std::string factoring_text(const Factoring& factoring, bool with_steps, const FactoringStyle& style) {
  const Writer w(style);
  const std::string given = w.polynomial(factoring.polynomial);
  const bool taken_out = factoring.constant != 1 || factoring.x_power > 0;
  // The chain divides from degree 3 up; a whole polynomial of lower degree goes straight to the
  // quadratic or linear case below.
  const bool chain = factoring.whole.size() > 3;
  std::string text;
  // A whole polynomial of one coefficient is just 1, as for 3x^2, and writing it out would add an
  // empty factor (1).
  if (!taken_out || factoring.whole.size() == 1) {
    text += w.math("P(x) = " + given) + w.end();
  } else {
    const std::string whole = w.polynomial(factoring.whole);
    text += w.math(given + " = " + prefix_text(factoring.constant, factoring.x_power, w.terms()) + w.grouped(whole)) +
            w.end();
    if (with_steps) {
      // Uses the full term, not the prefix: a constant of -1 as a prefix is a bare "-", which
      // cannot stand alone in a sentence.
      text += w.words("Taking out ") +
              w.math(term_text(0, factoring.x_power, term_number(factoring.constant, Notation::kFraction), "",
                               w.terms())) +
              w.words(" leaves ") + w.math(whole) + w.words(", with whole coefficients that have no common factor.") +
              w.end();
    }
  }
  if (chain) {
    if (with_steps) {
      text += w.math("P") + w.words(" is the polynomial being divided: first ") + w.math(w.polynomial(factoring.whole)) +
              w.words(", then each quotient.") + w.end();
    }
    text += candidates_text(factoring, with_steps, w);
    const std::vector<std::vector<Candidate>> tries = failed_tries(factoring);
    // There is one entry for each division and one more when a rest of degree 3 or more is left,
    // so a stage past the divisions is that rest.
    for (std::size_t stage = 0; stage < tries.size(); ++stage) {
      const bool found = stage < factoring.divisions.size();
      const std::vector<Rational>& dividend = found ? factoring.divisions[stage].division.coefficients : factoring.rest;
      text += "\n";
      if (with_steps) {
        text += tried_in_steps(tries[stage], dividend, w);
      } else if (!tries[stage].empty()) {
        text += tried_briefly(tries[stage], dividend, stage > 0, w);
      }
      if (!found) {
        text += without_rational_root(factoring.rest, w);
        continue;
      }
      const RootDivision& division = factoring.divisions[stage];
      const std::string root = w.math(w.number(division.root));
      // Told after the failures of the stage, which is the order in which the chain tried them.
      if (with_steps) text += w.words("Try ") + root + w.words(": the division leaves 0, so it is a root.") + w.end();
      text += w.tableau(division);
      if (with_steps) {
        text += "\n" + w.steps(division);
        const std::vector<Rational> quotient = division.quotient();
        // A quotient of degree 2 is finished by the formula, so no more candidates are announced.
        // Dividing x^4 - 5x^2 + 4 by x - 1 leaves x^3 + x^2 - 4x - 4, and the sentence then says
        // that p divides 4 and q divides 1.
        if (quotient.size() > 3) {
          text += w.words("Carry on with the quotient, trying ") + root + w.words(" again; a candidate ") +
                  w.math("p/q") + w.words(" left can still divide it if ") + w.math("p") + w.words(" divides ") +
                  w.math(std::to_string(magnitude_of(quotient.back()))) + w.words(" and ") + w.math("q") +
                  w.words(" divides ") + w.math(std::to_string(magnitude_of(quotient.front()))) + w.words(".") +
                  w.end();
        }
      }
    }
  }
  // Two kinds of rest remain to be told. One of degree 3 or more had its sentence in the loop, and
  // a constant has no roots to give.
  const std::vector<Rational>& rest = factoring.rest;
  if (factoring.quadratic) {
    const std::string name = w.polynomial(rest);
    text += "\n" + (with_steps ? quadratic_in_steps(*factoring.quadratic, name, w)
                               : quadratic_briefly(*factoring.quadratic, name, w));
  } else if (rest.size() == 2) {
    // Reached when the whole polynomial was linear from the start, as the chain stops at a
    // quadratic. For 2x - 1 this gives x = -(-1)/2 = 1/2.
    text += "\n" + w.math(w.polynomial(rest) + " = 0") + w.words(" gives ") +
            w.math("x = " + w.number(-rest[1] / rest[0])) + w.end();
  }
  const FactoredForm form = factored_form(factoring);
  // A polynomial that stays as it is was said to above.
  const std::string factored = factored_text(form, w.terms());
  text += "\n";
  if (factored != given) text += w.math(given + " = " + factored) + w.end();
  text += w.words("Roots: ") + roots_text(factoring, form, style) + w.end();
  return text;
}

std::string factoring_text(const Factoring& factoring, bool with_steps, const console::GlyphTable& glyphs,
                           const RadicalSigns& signs) {
  return factoring_text(factoring, with_steps, plain_style(glyphs, signs));
}

}  // namespace synthdiv::division
