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
constexpr std::size_t kToldBriefly = 6;
constexpr std::size_t kToldInSteps = 20;

std::string number(const Rational& value) { return exact::fraction_text(value); }
std::string number(const Candidate& candidate) { return number(candidate.value()); }

std::vector<TermNumber> terms_of(const std::vector<Rational>& coefficients) {
  std::vector<TermNumber> terms;
  for (const Rational& a : coefficients) terms.push_back(term_number(a, Notation::kFraction));
  return terms;
}

std::string polynomial(const std::vector<Rational>& coefficients) { return polynomial_text(terms_of(coefficients)); }

// "1, -1, 2", the first kListed of many and "...".
template <class Item>
std::string listed(const std::vector<Item>& items, std::size_t most = kListed) {
  std::string text;
  for (std::size_t k = 0; k < items.size() && k < most; ++k) {
    if (k > 0) text += ", ";
    text += number(items[k]);
  }
  if (items.size() > most) text += ", ...";
  return text;
}

std::string listed(const std::vector<std::int64_t>& items) {
  std::vector<Rational> values(items.begin(), items.end());
  return listed(values);
}

// "2x^2", "-(1/8)", "x", "-": what stands before the factors.
std::string prefix_text(const Rational& constant, int x_power) {
  const TermNumber c = term_number(constant, Notation::kFraction);
  return x_power == 0 ? leading_coefficient_text(c) : term_text(0, x_power, c, "");
}

// The remainder P(c), by the synthetic division a try is.
Rational value_at(const std::vector<Rational>& dividend, const Candidate& c) {
  return divide_exactly(dividend, c.value(), Notation::kFraction).values.back();
}

std::string tableau(const RootDivision& division, const console::GlyphTable& glyphs) {
  return console::glyph_text(tableau_text(division_texts(division.division)), glyphs);
}

std::int64_t magnitude_of(const Rational& whole) { return std::llabs(whole.numerator().convert_to<std::int64_t>()); }

// "Tried 1, -1: not roots (P(1) = -6, P(-1) = -12)"; of many, their count.
std::string tried_briefly(const std::vector<Candidate>& failed, const std::vector<Rational>& dividend, bool quotient) {
  std::string text = "Tried ";
  text += failed.size() <= kToldBriefly ? listed(failed) : std::to_string(failed.size()) + " candidates";
  if (quotient) text += " on the quotient";
  text += failed.size() == 1 ? ": not a root (" : ": not roots (";
  for (std::size_t k = 0; k < failed.size() && k < kToldBriefly; ++k) {
    if (k > 0) text += ", ";
    text += "P(" + number(failed[k]) + ") = " + number(value_at(dividend, failed[k]));
  }
  if (failed.size() > kToldBriefly) text += ", ...";
  return text + ")\n";
}

std::string tried_in_steps(const std::vector<Candidate>& failed, const std::vector<Rational>& dividend) {
  std::string text;
  for (std::size_t k = 0; k < failed.size() && k < kToldInSteps; ++k) {
    const std::string c = number(failed[k]);
    text += "Try " + c + ": the division by " + divisor_text(term_number(failed[k].value(), Notation::kFraction)) +
            " leaves P(" + c + ") = " + number(value_at(dividend, failed[k])) + ", not 0, so " + c +
            " is not a root.\n";
  }
  if (failed.size() > kToldInSteps) {
    text += "The other " + std::to_string(failed.size() - kToldInSteps) + " candidates leave remainders too: none is a root.\n";
  }
  return text;
}

std::string candidates_text(const Factoring& factoring, bool with_steps) {
  const std::int64_t constant = magnitude_of(factoring.whole.back());
  const std::int64_t leading = magnitude_of(factoring.whole.front());
  const std::vector<Candidate> candidates = root_candidates(constant, leading);
  const std::string count = std::to_string(candidates.size()) + " candidates";
  if (!with_steps) {
    return count + " p/q, p dividing " + std::to_string(constant) + " and q dividing " + std::to_string(leading) +
           ": " + listed(candidates) + "\n";
  }
  return "A rational root p/q in lowest terms has p dividing the constant term, " + std::to_string(constant) +
         ", and q dividing the leading coefficient, " + std::to_string(leading) + ".\n" + "p: " +
         listed(divisors(constant)) + "\n" + "q: " + listed(divisors(leading)) + "\n" + "So " + count +
         ", tried whole numbers first, smaller before larger, + before -: " + listed(candidates) + "\n";
}

// "(-7)^2": a negative number squared in parentheses.
std::string squared_base(const BigInteger& value) { return value < 0 ? "(" + value.str() + ")" : value.str(); }

// x = (-b ± √D)/(2a), as the numbers make it.
std::string formula_text(const QuadraticRoots& q, const std::string& under, const RadicalSigns& signs) {
  const std::string plus_minus(signs.plus_minus);
  const std::string over = "/" + BigInteger(2 * q.a).str();
  if (q.b == 0) return plus_minus + under + over;
  return "(" + BigInteger(-q.b).str() + " " + plus_minus + " " + under + ")" + over;
}

std::string root_of(const BigInteger& value, const RadicalSigns& signs) {
  return std::string(signs.root_open) + value.str() + std::string(signs.root_close);
}

// A root of more than a number: "√(b^2 - 4ac)", "sqrt(b^2 - 4ac)".
std::string root_of_words(const std::string& words, const RadicalSigns& signs) {
  if (signs.root_close.empty()) return std::string(signs.root_open) + "(" + words + ")";
  return std::string(signs.root_open) + words + std::string(signs.root_close);
}

// The roots as the formula's last step gives them.
std::string roots_of_quadratic(const QuadraticRoots& q, const RadicalSigns& signs) {
  if (!q.rational()) return irrational_roots_text(q, signs);
  if (q.discriminant == 0) return number(q.larger()) + " twice";
  return number(q.larger()) + " or x = " + number(q.smaller());
}

std::string quadratic_briefly(const QuadraticRoots& q, const std::string& name, const RadicalSigns& signs) {
  std::string text = name + " = 0 by the quadratic formula: x = " + formula_text(q, root_of(q.discriminant, signs), signs);
  if (q.rational()) return text + ", so x = " + roots_of_quadratic(q, signs) + "\n";
  const std::string simplest = irrational_roots_text(q, signs);
  if (simplest != formula_text(q, root_of(q.discriminant, signs), signs)) text += " = " + simplest;
  return text + (q.complex() ? ", not real, so " : ", not rational, so ") + name + " stays a factor\n";
}

std::string quadratic_in_steps(const QuadraticRoots& q, const std::string& name, const RadicalSigns& signs) {
  const std::string plus_minus(signs.plus_minus);
  const BigInteger b_squared = q.b * q.b;
  const BigInteger four_ac = 4 * q.a * q.c;
  std::string text = name + " is a quadratic: its roots by the quadratic formula x = (-b " + plus_minus + " " +
                     root_of_words("b^2 - 4ac", signs) + ")/(2a), with a = " +
                     q.a.str() + ", b = " + q.b.str() + " and c = " + q.c.str() + ".\n";
  text += "b^2 - 4ac = " + squared_base(q.b) + "^2 - 4(" + q.a.str() + ")(" + q.c.str() + ") = " + b_squared.str() +
          (four_ac < 0 ? " + " : " - ") + BigInteger(boost::multiprecision::abs(four_ac)).str() + " = " +
          q.discriminant.str() + ".\n";
  const std::string d = q.discriminant.str();
  const std::string formula = "x = " + formula_text(q, root_of(q.discriminant, signs), signs);
  if (q.discriminant == 0) {
    return text + "It is 0, so " + formula + " = " + number(q.real) + ", one root twice.\n";
  }
  if (q.rational()) {
    const std::string s = q.split.outside.str();
    const std::string over = "/" + BigInteger(2 * q.a).str();
    const std::string minus_b = BigInteger(-q.b).str();
    return text + d + " = " + s + "^2, so " + formula + ": x = (" + minus_b + " + " + s + ")" + over + " = " +
           number(q.larger()) + " or x = (" + minus_b + " - " + s + ")" + over + " = " + number(q.smaller()) + ".\n";
  }
  const std::string simplest = irrational_roots_text(q, signs);
  if (q.complex()) {
    const std::string imaginary = imaginary_text(Rational(q.split.outside), q.split.inside, signs);
    text += d + " is negative: " + root_of(q.discriminant, signs) + " = " + imaginary + ", so " + formula + " = " +
            formula_text(q, imaginary, signs) + " = " + simplest + ".\n";
    return text + "The roots are not real, so " + name + " stays a factor.\n";
  }
  if (q.split.outside == 1) {
    text += d + " has no square factor, so " + root_of(q.discriminant, signs) + " stays as it is: " + formula + ".\n";
  } else {
    const std::string radical = radical_text(q.split.outside, q.split.inside, signs);
    text += d + " = " + q.split.outside.str() + "^2 * " + q.split.inside.str() + ", so " +
            root_of(q.discriminant, signs) + " = " + radical + " and " + formula + " = " +
            formula_text(q, radical, signs) + " = " + simplest + ".\n";
  }
  return text + "The roots are not rational, so " + name + " stays a factor.\n";
}

// What a rest of degree 3 or more without a rational root is: a cubic
// has no factor then, as one of two factors would be linear; a higher one
// may still be a product of factors of degree 2 or more.
std::string without_rational_root(const std::vector<Rational>& rest) {
  const std::string name = polynomial(rest);
  if (rest.size() == 4) return name + " has no rational root, so as a cubic it has no factor with rational coefficients.\n";
  return name + " has no rational root: it is left as it is (it may still be a product of factors of degree 2 or more).\n";
}

}  // namespace

std::string factored_text(const FactoredForm& form) {
  std::string text = prefix_text(form.constant, form.x_power);
  const bool alone = text.empty() && form.factors.size() == 1 && form.factors.front().power == 1;
  for (const Factor& factor : form.factors) {
    if (alone) return polynomial(factor.coefficients);
    text += "(" + polynomial(factor.coefficients) + ")";
    if (factor.power > 1) text += "^" + std::to_string(factor.power);
  }
  return text;
}

std::string roots_text(const Factoring& factoring, const FactoredForm& form, const RadicalSigns& signs) {
  std::string text;
  for (const RationalRoot& root : rational_roots(form)) {
    if (!text.empty()) text += ", ";
    text += number(root.value);
    if (root.multiplicity > 1) text += " (multiplicity " + std::to_string(root.multiplicity) + ")";
  }
  if (factoring.quadratic && !factoring.quadratic->rational()) {
    if (!text.empty()) text += ", ";
    text += irrational_roots_text(*factoring.quadratic, signs);
  }
  if (factoring.rest_without_rational_root()) {
    if (!text.empty()) text += ", and ";
    text += "the " + std::to_string(factoring.rest.size() - 1) + " roots of " + polynomial(factoring.rest) +
            ", none of them rational";
  }
  return text;
}

std::string factoring_text(const Factoring& factoring, bool with_steps, const console::GlyphTable& glyphs,
                           const RadicalSigns& signs) {
  const std::string given = polynomial(factoring.polynomial);
  const bool taken_out = factoring.constant != 1 || factoring.x_power > 0;
  const bool chain = factoring.whole.size() > 3;
  std::string text;
  if (!taken_out || factoring.whole.size() == 1) {
    text += "P(x) = " + given + "\n";
  } else {
    const std::string whole = polynomial(factoring.whole);
    text += given + " = " + prefix_text(factoring.constant, factoring.x_power) + "(" + whole + ")\n";
    if (with_steps) {
      text += "Taking out " + term_text(0, factoring.x_power, term_number(factoring.constant, Notation::kFraction), "") +
              " leaves " + whole + ", with whole coefficients that have no common factor.\n";
    }
  }
  if (chain) {
    if (with_steps) text += "P is the polynomial being divided: first " + polynomial(factoring.whole) + ", then each quotient.\n";
    text += candidates_text(factoring, with_steps);
    const std::vector<std::vector<Candidate>> tries = failed_tries(factoring);
    for (std::size_t stage = 0; stage < tries.size(); ++stage) {
      const bool found = stage < factoring.divisions.size();
      const std::vector<Rational>& dividend = found ? factoring.divisions[stage].division.coefficients : factoring.rest;
      text += "\n";
      if (with_steps) {
        text += tried_in_steps(tries[stage], dividend);
      } else if (!tries[stage].empty()) {
        text += tried_briefly(tries[stage], dividend, stage > 0);
      }
      if (!found) {
        text += without_rational_root(factoring.rest);
        continue;
      }
      const RootDivision& division = factoring.divisions[stage];
      if (with_steps) text += "Try " + number(division.root) + ": the division leaves 0, so it is a root.\n";
      text += tableau(division, glyphs);
      if (with_steps) {
        text += "\n" + worked_steps(division_texts(division.division));
        const std::vector<Rational> quotient = division.quotient();
        if (quotient.size() > 3) {
          text += "Carry on with the quotient, trying " + number(division.root) +
                  " again; a candidate p/q left can still divide it if p divides " +
                  std::to_string(magnitude_of(quotient.back())) + " and q divides " +
                  std::to_string(magnitude_of(quotient.front())) + ".\n";
        }
      }
    }
  }
  const std::vector<Rational>& rest = factoring.rest;
  if (factoring.quadratic) {
    const std::string name = polynomial(rest);
    text += "\n" + (with_steps ? quadratic_in_steps(*factoring.quadratic, name, signs)
                               : quadratic_briefly(*factoring.quadratic, name, signs));
  } else if (rest.size() == 2) {
    text += "\n" + polynomial(rest) + " = 0 gives x = " + number(-rest[1] / rest[0]) + "\n";
  }
  const FactoredForm form = factored_form(factoring);
  // A polynomial that stays as it is was said to above.
  const std::string factored = factored_text(form);
  text += "\n";
  if (factored != given) text += given + " = " + factored + "\n";
  text += "Roots: " + roots_text(factoring, form, signs) + "\n";
  return text;
}

}  // namespace synthdiv::division
