#pragma once

#include <string>
#include <vector>

#include "worksheet/problem_file.h"
#include "console/screen.h"
#include "numtext/real.h"

namespace synthdiv::worksheet {

// One division of a worksheet's problem: the screen the program shows at
// its pause after it, which the answer key prints as the divide command
// does, and the steps in words when they were asked for.
struct SheetDivision {
  std::string root;           // canonical text: "2"; -1/3 reads as "-.333333333333333"
  std::string divisor;        // the divisor factor as the equation writes it: "(x - 2)"
  console::Screen screen;
  std::string steps;          // empty, or the division's steps in words
};

// A problem as both sheets show it: the givens for the student's tableau
// and, for the key, each division done.
struct SheetProblem {
  int number = 0;                         // 1, 2, ... on the sheet
  std::string dividend;                   // "x^3 - 6x^2 + 11x - 6", as the equation row writes it
  std::vector<std::string> coefficients;  // canonical texts, highest power first
  std::vector<SheetDivision> divisions;   // one per root, in the file's order
};

struct Worksheet {
  std::string title;
  bool steps = false;
  std::vector<SheetProblem> problems;
};

// Every division of every problem done before anything is written, so
// that a problem the program cannot show (its fatal error report) is an
// error of its line and never half a sheet.
struct WorksheetBuild {
  Worksheet sheet;
  std::vector<ProblemError> errors;
};
WorksheetBuild build_worksheet(const std::vector<Problem>& problems, std::string title, bool steps);

// The problem's divisors for a sentence: "(x - 2)", "(x - 2) and (x + 1)",
// "(x - 2), (x + 1) and (x - 3)".
std::string divisors_text(const SheetProblem& problem);

}  // namespace synthdiv::worksheet
