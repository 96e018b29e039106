#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/screen.h"
#include "numtext/real.h"
#include "worksheet/problem_file.h"

namespace synthdiv::worksheet {

// Where a sheet's text goes, piece by piece as it is made; false once a
// write failed, and the writer then stops.
using WriteText = std::function<bool(std::string_view text)>;

// One division of a worksheet's problem: the screen the program shows at
// its pause after it, which the answer key prints as the divide command
// does, and the steps in words when they were asked for.
struct SheetDivision {
  console::Screen screen;
  std::string steps;  // empty, or the division's steps in words
};

// A problem as both sheets show it: the givens for the student's tableau,
// and each division worked out only when a sheet writes it, so that a
// sheet holds one division at a time however many the file asks for.
struct SheetProblem {
  SheetProblem(int number, const Problem& problem);

  int number = 0;                         // 1, 2, ... on the sheet
  std::string dividend;                   // "x^3 - 6x^2 + 11x - 6", as the equation row writes it
  std::vector<std::string> coefficients;  // canonical texts, highest power first

  // One division a root, in the file's order.
  std::size_t divisions() const { return problem_.roots.size(); }
  // Canonical text: "2"; -1/3 reads as "-.333333333333333".
  std::string root(std::size_t k) const;
  // The divisor factor as the equation writes it: "(x - 2)".
  std::string divisor(std::size_t k) const;
  SheetDivision division(std::size_t k, bool steps) const;

 private:
  const Problem& problem_;
};

struct Worksheet {
  std::string title;
  bool steps = false;
  ProblemList problems;  // each read without a mistake and worked out whole once
};

// Each problem of the sheet in order, numbered, until `take` returns false;
// whether every one was taken.
bool each_problem(const Worksheet& sheet, const std::function<bool(const SheetProblem&)>& take);

// A problem file read and checked line by line before anything is written,
// so that a bad line, or a problem the program cannot show (its fatal error
// report), is an error of its line and never half a sheet. Every bad line
// is told; a line or a file that passes a bound of problem_file.h ends the
// reading there, told last. Only the problems' text is kept.
struct WorksheetBuild {
  Worksheet sheet;
  std::vector<ProblemError> errors;
  std::string failure;  // the file could not be read: this alone is told
};
WorksheetBuild read_worksheet(const NextLine& next_line, std::string title, bool steps);

// The problem's divisors for a sentence: "(x - 2)", "(x - 2) and (x + 1)",
// "(x - 2), (x + 1) and (x - 3)".
std::string divisors_text(const SheetProblem& problem);

}  // namespace synthdiv::worksheet
