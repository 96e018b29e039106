#include "worksheet/worksheet.h"

#include <optional>

#include "division/fatal_stop.h"
#include "division/signed_terms.h"
#include "division/synthetic_division.h"
#include "division/tableau.h"
#include "division/worked_steps.h"
#include "numtext/canonical_text.h"

namespace synthdiv::worksheet {
namespace {

SheetDivision work_out(const Problem& problem, const numtext::Real& root, bool steps,
                       numtext::ArithmeticFaults& faults) {
  const division::Division done = division::divide(problem.coefficients, problem.count, root, faults);
  SheetDivision division;
  division.screen = division::division_screen(done);
  if (steps) division.steps = division::worked_steps(done);
  return division;
}

// Each problem is a run of its own, as one divide command is: its
// divisions in turn, with one record of faults for the report.
std::optional<std::string> fatal_report(const Problem& problem, bool steps) {
  numtext::ArithmeticFaults faults;
  const auto stop = division::fatal_stop_of([&] {
    for (const numtext::Real& root : problem.roots) work_out(problem, root, steps, faults);
  });
  if (!stop) return std::nullopt;
  return division::report_text(*stop, faults.pending_code());
}

std::string count_text(std::size_t most, std::string_view what) {
  return "more than " + std::to_string(most) + " " + std::string(what);
}

}  // namespace

SheetProblem::SheetProblem(int number_on_sheet, const Problem& problem)
    : number(number_on_sheet), dividend(division::polynomial_text(problem.coefficients, problem.count)),
      problem_(problem) {
  for (int k = 0; k < problem.count; ++k) {
    coefficients.push_back(numtext::canonical_number_text(problem.coefficients[static_cast<std::size_t>(k)]));
  }
}

std::string SheetProblem::root(std::size_t k) const { return numtext::canonical_number_text(problem_.roots[k]); }

std::string SheetProblem::divisor(std::size_t k) const { return division::divisor_text(problem_.roots[k]); }

SheetDivision SheetProblem::division(std::size_t k, bool steps) const {
  // The record of faults only ever names a fatal error, and a kept problem
  // has none: every division was worked out once as the file was read.
  numtext::ArithmeticFaults faults;
  return work_out(problem_, problem_.roots[k], steps, faults);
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

bool each_problem(const Worksheet& sheet, const std::function<bool(const SheetProblem&)>& take) {
  int number = 0;
  return sheet.problems.each([&](const Problem& problem) { return take(SheetProblem(++number, problem)); });
}

WorksheetBuild read_worksheet(const NextLine& next_line, std::string title, bool steps) {
  WorksheetBuild build;
  build.sheet.title = std::move(title);
  build.sheet.steps = steps;
  std::size_t characters = 0;
  std::size_t problems = 0;
  std::size_t divisions = 0;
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
    characters += line.text.size() + 1;
    if (characters > kMostFileCharacters) {
      build.errors.push_back({0, count_text(kMostFileCharacters, "characters")});
      break;
    }
    const std::string_view text = problem_text(line.text);
    if (text.empty()) continue;
    if (++problems > kMostProblems) {
      build.errors.push_back({0, count_text(kMostProblems, "problems")});
      break;
    }
    Problem problem;
    problem.line = number;
    if (std::string error = read_problem(text, problem); !error.empty()) {
      build.errors.push_back({number, std::move(error)});
      continue;
    }
    divisions += problem.roots.size();
    if (divisions > kMostDivisions) {
      build.errors.push_back({0, count_text(kMostDivisions, "divisions")});
      break;
    }
    if (const auto report = fatal_report(problem, steps)) {
      build.errors.push_back({number, "the program stops on this problem with its report \"" + *report + "\""});
      continue;
    }
    build.sheet.problems.add(text);
  }
  return build;
}

}  // namespace synthdiv::worksheet
