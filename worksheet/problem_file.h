#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "division/tableau.h"
#include "numtext/real.h"

namespace synthdiv::worksheet {

// One line of a problem file: a polynomial to divide by (x - r) for each
// of its roots, one division each, as `synthdiv divide` takes them.
struct Problem {
  int line = 0;  // where it stands in the file, from 1
  division::CoefficientList coefficients{};
  int count = 0;
  std::vector<numtext::Real> roots;
};

// What is wrong with one line of the file.
struct ProblemError {
  int line = 0;
  std::string message;  // "\"1,5x\" is not a number (term 2 of the polynomial)"
};

struct ProblemFile {
  std::vector<Problem> problems;
  std::vector<ProblemError> errors;  // every bad line, in order
};

// A problem a line: a polynomial in either form the divide command reads,
// a colon, and one or more roots apart by blanks:
//   x^3 - 6x^2 + 11x - 6 : 2 3
//   1 -6 11 -6 : -1/3
// Blank lines and lines whose first character other than a blank is "#"
// are skipped. A line may end in CR LF. Every line is read, so that one
// run tells every mistake in the file.
ProblemFile read_problem_file(std::string_view text);

}  // namespace synthdiv::worksheet
