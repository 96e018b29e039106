/*
 * Does the divisions of a worksheet ahead of any printing and keeps their results as text and
 * screens. build_worksheet works through the problems in order and collects either a finished
 * problem or an error for its line, so one bad problem does not hide the errors of the next.
 */
#include "app/worksheet.h"

#include "app/divide_command.h"
#include "app/main_loop.h"
#include "console/fatal_error.h"
#include "division/signed_terms.h"
#include "division/worked_steps.h"
#include "numtext/canonical_text.h"
#include "numtext/fatal_error.h"

namespace synthdiv::app {
namespace {

SheetDivision divide(const Problem& problem, const numtext::Real& root, bool steps,
                     numtext::ArithmeticFaults& faults) {
  SheetDivision division;
  division.root = numtext::canonical_number_text(root);
  // The divisor x - r is written as x plus the term -r, so the root 2 gives "(x - 2)" and -1 gives
  // "(x + 1)".
  division.divisor = "(x " + division::signed_term_text(-root) + ")";
  division.screen = division_screen(problem.coefficients, problem.count, root, faults);
  if (steps) division.steps = steps_after_screen(problem.coefficients, problem.count, root);
  return division;
}

}  // namespace

std::string divisors_text(const SheetProblem& problem) {
  std::string text;
  const std::size_t n = problem.divisions.size();
  for (std::size_t i = 0; i < n; ++i) {
    // The last divisor follows "and", the earlier ones a comma.
    if (i > 0) text += i + 1 == n ? " and " : ", ";
    text += problem.divisions[i].divisor;
  }
  return text;
}

WorksheetBuild build_worksheet(const std::vector<Problem>& problems, std::string title, bool steps) {
  WorksheetBuild build;
  build.sheet.title = std::move(title);
  build.sheet.steps = steps;
  for (const Problem& problem : problems) {
    SheetProblem shown;
    // Counts the problems kept so far, so one that failed uses up no number.
    shown.number = static_cast<int>(build.sheet.problems.size()) + 1;
    shown.dividend = division::polynomial_text(problem.coefficients, problem.count);
    for (int k = 0; k < problem.count; ++k) {
      shown.coefficients.push_back(numtext::canonical_number_text(problem.coefficients[static_cast<std::size_t>(k)]));
    }
    // Each problem is a run of its own, as one divide command is.
    numtext::ArithmeticFaults faults;
    // Holds faults by reference, so the report has the code pending when the division stopped.
    auto stopped = [&](const auto& error) {
      build.errors.push_back({problem.line, "the program stops on this problem with its report \"" +
                                                fatal_error_report_text(error.code, static_cast<int>(error.place),
                                                                        faults.pending_code()) +
                                                "\""});
    };
    try {
      for (const numtext::Real& root : problem.roots) shown.divisions.push_back(divide(problem, root, steps, faults));
    } catch (const console::FatalError& error) {
      stopped(error);
      // Drops the whole problem, with any divisions already done for it.
      continue;
    } catch (const numtext::FatalError& error) {
      stopped(error);
      continue;
    }
    build.sheet.problems.push_back(std::move(shown));
  }
  return build;
}

}  // namespace synthdiv::app
