#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/screen_text.h"
#include "division/division_forms.h"
#include "division/factoring.h"
#include "division/quadratic_roots.h"
#include "division/tableau_text.h"
#include "worksheet/problem_file.h"

namespace synthdiv::worksheet {

// Where a sheet's text goes, piece by piece as it is made; false once a
// write failed, and the writer then stops.
using WriteText = std::function<bool(std::string_view text)>;

// A division's tableau to fill in: what it is given, and its columns, as
// wide as the key's.
struct TableauToFill {
  division::TableauGivens givens;
  division::TableauColumns columns;
};

// A problem as both sheets show it: the givens for the student's tableau,
// every number as the file wrote it, and each division worked out only
// when a sheet writes it, so that a sheet holds one division at a time
// however many the file asks for.
struct SheetProblem {
  SheetProblem(int number, const Problem& problem, division::Arithmetic arithmetic);

  int number = 0;                         // 1, 2, ... on the sheet
  std::string dividend;                   // "x^3 - (1/3)x + 0.5", as the equation row writes it
  std::vector<std::string> coefficients;  // "1", "0", "-1/3", "0.5": highest power first

  // A polynomial to factor has no divisions: its factoring is worked out
  // whenever a sheet writes it.
  bool factoring() const { return problem_.factoring; }
  division::Factoring factored() const;
  // The factoring's candidates for the student: "p divides 6, q divides 1"
  // for the polynomial with whole coefficients and any power of x taken
  // out; empty where that leaves no constant term to divide.
  static std::string candidates(const division::Factoring& factoring);
  // As many blank tableaux as the student may need: one for each root to
  // find before a quadratic is left, and at least one.
  std::size_t tableaux_to_factor() const;
  // A blank tableau as wide as the polynomial: empty givens in columns of
  // the screen's fields.
  TableauToFill blank_tableau() const;
  // The key of the factoring: the factored form and the roots, or with
  // `steps` the whole chain with its steps as `synthdiv factor --steps`
  // prints it. Lines ended by a line feed, in `glyphs` and `signs`.
  static std::string factoring_key(const division::Factoring& factoring, std::string_view given, bool steps,
                                   const console::GlyphTable& glyphs, const division::RadicalSigns& signs);

  // The address of the problem in the practice view of the page at `page`
  // (practice_links.h): of division k, or of the factoring.
  std::string practice_address(std::string_view page, std::size_t k) const;
  std::string factor_address(std::string_view page) const;

  // One division a root or divisor, in the file's order.
  std::size_t divisions() const { return problem_.divisors.size(); }
  // What the student's tableau of division k is given: the root -1/3 is
  // "-1/3" and 0.5 is "0.5"; a divisor ax - b gives its root b/a, a
  // fraction unless a decimal holds it and the divisor was written in
  // decimals, and a.
  division::TableauGivens givens(std::size_t k) const;
  // The givens of division k in columns as wide as the key's numbers: the
  // key is worked out for them.
  TableauToFill to_fill(std::size_t k) const;
  // The divisor as the equation writes it: "(x + 1/3)", "(2x - 1)".
  std::string divisor(std::size_t k) const;
  // Division k as the answer key shows it, in the sheet's arithmetic: the
  // exact tableau, or the screen; the steps when asked for.
  division::DivisionForms division(std::size_t k, bool steps) const;

 private:
  const Problem& problem_;
  division::Arithmetic arithmetic_;
};

struct Worksheet {
  std::string title;
  bool steps = false;
  // The address of the class's page, where each problem links to; none
  // without it.
  std::string page;
  division::Arithmetic arithmetic = division::Arithmetic::kExact;  // of the answer key
  ProblemList problems;  // each read without a mistake
};

// Each problem of the sheet in order, numbered, until `take` returns false;
// whether every one was taken.
bool each_problem(const Worksheet& sheet, const std::function<bool(const SheetProblem&)>& take);

// A problem file read and checked line by line before anything is written,
// so that a bad line is an error of its line and never half a sheet: a
// number the exact key cannot hold, or for a key of screens, a problem the
// program cannot show (its fatal error report). Every bad line is told; a
// line or a file that passes a bound of problem_file.h ends the reading
// there, told last. Only the problems' text is kept.
struct WorksheetBuild {
  Worksheet sheet;
  std::vector<ProblemError> errors;
  std::string failure;  // the file could not be read: this alone is told
};
WorksheetBuild read_worksheet(const NextLine& next_line, std::string title, bool steps,
                              division::Arithmetic arithmetic = division::Arithmetic::kExact);

// The problem's divisors for a sentence: "(x - 2)", "(x - 2) and (x + 1)",
// "(x - 2), (x + 1) and (x - 3)".
std::string divisors_text(const SheetProblem& problem);

}  // namespace synthdiv::worksheet
