/*
 * Reads a problem file into a checked worksheet, then hands its problems back one by one with the
 * texts a sheet prints. read_worksheet gathers an error for each bad line and adds the text of
 * each good one to the sheet's problem list. each_problem later walks that list and wraps each
 * problem in a SheetProblem, which formats the polynomial at once but works out divisions and
 * factorings only on call. For a key of screens, read_worksheet has to run the divisions first,
 * because SheetProblem::division has no guard of its own against a fatal stop.
 */
#include "worksheet/worksheet.h"

#include <optional>

#include "division/exact_division.h"
#include "division/factoring_text.h"
#include "division/screen_map.h"
#include "division/fatal_stop.h"
#include "division/signed_terms.h"
#include "exact/rational_text.h"
#include "worksheet/practice_links.h"

namespace synthdiv::worksheet {
namespace {

using division::TermNumber;
using exact::Notation;

// Each problem is a run of its own, as one divide command is: its
// divisions in turn, with one record of faults for the report.
std::optional<std::string> fatal_report(const Problem& problem, bool steps) {
  numtext::ArithmeticFaults faults;
  const auto stop = division::fatal_stop_of([&] {
    for (const ProblemDivisor& divisor : problem.divisors) {
      // The forms are thrown away, as only a fatal stop matters here. `steps` is passed on so that
      // this trial does the same work as the key will.
      division::division_forms(problem.polynomial, divisor.reading, division::Arithmetic::kScreen, steps, faults);
    }
  });
  if (!stop) return std::nullopt;
  return division::report_text(*stop, faults.pending_code());
}

std::string count_text(std::size_t most, std::string_view what) {
  return "more than " + std::to_string(most) + " " + std::string(what);
}

// A number as the file wrote it. A key of screens takes numbers the exact
// reading cannot hold (1e-4940); those are shown as the screen writes them.
TermNumber written_number(const exact::Rational& value, Notation notation, bool exactly_read,
                          const numtext::Real& real) {
  return exactly_read ? division::term_number(value, notation) : division::term_number(real);
}

}  // namespace

// Keeps a reference to `problem`, so the Problem must outlive this object.
SheetProblem::SheetProblem(int number_on_sheet, const Problem& problem, division::Arithmetic arithmetic)
    : number(number_on_sheet), problem_(problem), arithmetic_(arithmetic) {
  // One flag serves the whole polynomial: if any coefficient failed the exact reading, all of them
  // are shown from their Real values.
  const bool exactly_read = problem.polynomial.exact_error.empty();
  std::vector<TermNumber> terms;
  for (int k = 0; k < problem.polynomial.count; ++k) {
    const auto at = static_cast<std::size_t>(k);
    const exact::WrittenNumber& written = problem.polynomial.written[at];
    terms.push_back(written_number(written.value, written.notation, exactly_read, problem.polynomial.coefficients[at]));
    coefficients.push_back(division::number_text(terms.back()));
  }
  dividend = division::polynomial_text(terms);
}

division::Factoring SheetProblem::factored() const {
  return division::factor_polynomial(exact_coefficients(problem_.polynomial));
}

// `whole` runs from the highest power down, so its back is the constant term and its front the
// leading coefficient. Signs are dropped: 2x^3 - 3x^2 - 11x + 6 gives "p divides 6, q divides 2".
// With fewer than two coefficients there is no root to try, and the text is empty.
std::string SheetProblem::candidates(const division::Factoring& factoring) {
  if (factoring.whole.size() < 2) return "";
  const auto magnitude = [](const exact::Rational& whole) {
    const exact::BigInteger n = whole.numerator();
    return (n < 0 ? exact::BigInteger(-n) : n).str();
  };
  return "p divides " + magnitude(factoring.whole.back()) + ", q divides " + magnitude(factoring.whole.front());
}

// Each root found lowers the degree by one, and the chain can end at degree 2: degree 7 needs 5
// tableaux, degree 4 needs 2, and degree 3 or less gets 1. There must be at least one coefficient,
// since the subtraction is unsigned.
std::size_t SheetProblem::tableaux_to_factor() const {
  const std::size_t degree = coefficients.size() - 1;
  return degree > 3 ? degree - 2 : 1;
}

TableauToFill SheetProblem::blank_tableau() const {
  TableauToFill fill;
  fill.givens.coefficients.assign(coefficients.size(), "");
  fill.columns.widths.assign(coefficients.size(), division::kCoefficientWidth);
  return fill;
}

// With `steps`, `given` is not used. Without them, the equation line is left out when the factored
// text equals `given`, so a polynomial that does not factor shows its roots alone.
std::string SheetProblem::factoring_key(const division::Factoring& factoring, std::string_view given, bool steps,
                                        const console::GlyphTable& glyphs, const division::RadicalSigns& signs) {
  if (steps) return division::factoring_text(factoring, true, glyphs, signs);
  const division::FactoredForm form = division::factored_form(factoring);
  const std::string factored = division::factored_text(form);
  std::string text;
  if (factored != given) text += std::string(given) + " = " + factored + "\n";
  return text + "Roots: " + division::roots_text(factoring, form, signs) + "\n";
}

std::string SheetProblem::practice_address(std::string_view page, std::size_t k) const {
  return worksheet::practice_address(page, problem_.polynomial_text, problem_.divisors[k].text);
}

std::string SheetProblem::factor_address(std::string_view page) const {
  return worksheet::factor_address(page, problem_.polynomial_text);
}

division::TableauGivens SheetProblem::givens(std::size_t k) const {
  const ProblemDivisor& divisor = problem_.divisors[k];
  const division::DivisorReading& reading = divisor.reading;
  const bool exactly_read = reading.exact_error.empty();
  division::TableauGivens givens;
  givens.coefficients = coefficients;
  // As the exact division writes the root of ax - b, which the file did not.
  const Notation notation =
      reading.fraction || !exact::terminates(reading.exact_root) ? Notation::kFraction : Notation::kDecimal;
  givens.root = division::number_text(written_number(reading.exact_root, notation, exactly_read, reading.root));
  // Tested in the key's own arithmetic, so that the givens have a scale exactly when the key's
  // numbers say a is not 1. For x + 3 there is none; for 2x - 1 it is "2".
  const bool scaled = arithmetic_ == division::Arithmetic::kExact ? reading.exact_a != 1 : reading.a != 1;
  if (reading.linear && scaled) {
    givens.scale = division::number_text(written_number(reading.exact_a, divisor.a, exactly_read, reading.a));
  }
  return givens;
}

// Works out the whole division just to measure its tableau, so each call costs one division. For
// x^3 - 1 by 1/7 the exact key's -342/343 makes the last column 8 wide instead of 7.
TableauToFill SheetProblem::to_fill(std::size_t k) const {
  TableauToFill fill{givens(k), {}};
  const std::string key = division(k, false).tableau;
  fill.columns = division::columns_to_fill(fill.givens, division::tableau_columns(key, coefficients.size()));
  return fill;
}

std::string SheetProblem::divisor(std::size_t k) const {
  const ProblemDivisor& divisor = problem_.divisors[k];
  const division::DivisorReading& reading = divisor.reading;
  const bool exactly_read = reading.exact_error.empty();
  // A plain root is written back in the file's own notation, -1/3 as "(x + 1/3)". A linear divisor
  // is built from a and c instead, each in its own notation, not from the root.
  if (!reading.linear) {
    const Notation notation = reading.fraction ? Notation::kFraction : Notation::kDecimal;
    return division::divisor_text(written_number(reading.exact_root, notation, exactly_read, reading.root));
  }
  return division::divisor_text(written_number(reading.exact_a, divisor.a, exactly_read, reading.a),
                                written_number(reading.exact_c, divisor.c, exactly_read, reading.c));
}

division::DivisionForms SheetProblem::division(std::size_t k, bool steps) const {
  // The record of faults only ever names a fatal error, and a kept problem
  // has none: for a key of screens every division was worked out once as
  // the file was read, and exact numbers have none at all.
  numtext::ArithmeticFaults faults;
  return division::division_forms(problem_.polynomial, problem_.divisors[k].reading, arithmetic_, steps, faults);
}

std::string divisors_text(const SheetProblem& problem) {
  std::string text;
  const std::size_t n = problem.divisions();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) text += i + 1 == n ? " and " : ", ";
    text += problem.divisor(i);
  }
  return text;
}

// Numbering starts at 1 on every call, so the problems and the answer key agree on it when each
// makes its own pass. The SheetProblem is a temporary: `take` must not keep a reference to it.
bool each_problem(const Worksheet& sheet, const std::function<bool(const SheetProblem&)>& take) {
  int number = 0;
  return sheet.problems.each(
      [&](const Problem& problem) { return take(SheetProblem(++number, problem, sheet.arithmetic)); });
}

// The sheet holds the good problems even when others failed, so callers must look at `failure` and
// `errors` before using it. `page` is left empty for the caller to set.
WorksheetBuild read_worksheet(const NextLine& next_line, std::string title, bool steps,
                              division::Arithmetic arithmetic) {
  WorksheetBuild build;
  build.sheet.title = std::move(title);
  build.sheet.steps = steps;
  build.sheet.arithmetic = arithmetic;
  const bool exact = arithmetic == division::Arithmetic::kExact;
  std::size_t characters = 0;
  std::size_t problems = 0;
  std::size_t divisions = 0;
  // Blank and comment lines count too, so an error names the line as an editor numbers it.
  for (int number = 1;; ++number) {
    const FileLine line = next_line();
    if (line.kind == FileLine::Kind::kEnd) break;
    if (line.kind == FileLine::Kind::kFailed) {
      build.failure = line.text;
      break;
    }
    if (line.kind == FileLine::Kind::kTooLong) {
      build.errors.push_back({number, "a line longer than " + std::to_string(kLongestLine) + " characters"});
      break;
    }
    // The extra one stands for the line's end, so that even empty lines use up the bound and an
    // endless run of them stops.
    characters += line.text.size() + 1;
    if (characters > kMostFileCharacters) {
      build.errors.push_back({0, count_text(kMostFileCharacters, "characters")});
      break;
    }
    const std::string_view text = problem_text(line.text);
    if (text.empty()) continue;
    // Counted before the problem is read, so bad lines use up the bound as well. Exactly
    // kMostProblems are still accepted.
    if (++problems > kMostProblems) {
      build.errors.push_back({0, count_text(kMostProblems, "problems")});
      break;
    }
    Problem problem;
    problem.line = number;
    if (std::string error = read_problem(text, problem, exact); !error.empty()) {
      build.errors.push_back({number, std::move(error)});
      continue;
    }
    // A factoring is a chain of divisions, as long as its degree at most.
    divisions += problem.factoring ? static_cast<std::size_t>(problem.count) : problem.divisors.size();
    // Checked before the trial run below, so that the problem that passes the bound is never
    // worked out. A factoring adds its number of coefficients: x^4 - 5x^2 + 4 adds 5.
    if (divisions > kMostDivisions) {
      build.errors.push_back({0, count_text(kMostDivisions, "divisions")});
      break;
    }
    // Exact numbers neither overflow nor round: only the screens can stop.
    if (const auto report = exact || problem.factoring ? std::nullopt : fatal_report(problem, steps)) {
      build.errors.push_back({number, "the program stops on this problem with its report \"" + *report + "\""});
      continue;
    }
    // Reached only by a problem that passed every check above, which SheetProblem::division relies
    // on.
    build.sheet.problems.add(text);
  }
  return build;
}

}  // namespace synthdiv::worksheet
