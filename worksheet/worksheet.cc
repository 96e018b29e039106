#include "worksheet/worksheet.h"

#include "division/fatal_stop.h"
#include "division/signed_terms.h"
#include "division/synthetic_division.h"
#include "division/tableau.h"
#include "division/worked_steps.h"
#include "numtext/canonical_text.h"

namespace synthdiv::worksheet {
namespace {

SheetDivision divide(const Problem& problem, const numtext::Real& root, bool steps,
                     numtext::ArithmeticFaults& faults) {
  const division::Division done = division::divide(problem.coefficients, problem.count, root, faults);
  SheetDivision division;
  division.root = numtext::canonical_number_text(root);
  division.divisor = division::divisor_text(root);
  division.screen = division::division_screen(done);
  if (steps) division.steps = division::worked_steps(done);
  return division;
}

}  // namespace

std::string divisors_text(const SheetProblem& problem) {
  std::string text;
  const std::size_t n = problem.divisions.size();
  for (std::size_t i = 0; i < n; ++i) {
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
    shown.number = static_cast<int>(build.sheet.problems.size()) + 1;
    shown.dividend = division::polynomial_text(problem.coefficients, problem.count);
    for (int k = 0; k < problem.count; ++k) {
      shown.coefficients.push_back(numtext::canonical_number_text(problem.coefficients[static_cast<std::size_t>(k)]));
    }
    // Each problem is a run of its own, as one divide command is.
    numtext::ArithmeticFaults faults;
    const auto stop = division::fatal_stop_of([&] {
      for (const numtext::Real& root : problem.roots) shown.divisions.push_back(divide(problem, root, steps, faults));
    });
    if (stop) {
      build.errors.push_back({problem.line, "the program stops on this problem with its report \"" +
                                                division::report_text(*stop, faults.pending_code()) + "\""});
      continue;
    }
    build.sheet.problems.push_back(std::move(shown));
  }
  return build;
}

}  // namespace synthdiv::worksheet
