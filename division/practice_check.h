#pragma once

#include <span>
#include <string>
#include <vector>

#include "division/division_texts.h"
#include "division/divisor_reading.h"
#include "division/exact_division.h"
#include "division/polynomial_reading.h"

namespace synthdiv::division {

// A division for a learner to fill in, box by box, checked exactly. The
// interface is plain on purpose (boxes with labels, answers as texts,
// results as sentences) so that the terminal drill and the browser page
// share every rule and every sentence.

// Where a box's number comes from.
enum class Step {
  kBringDown,  // column 1's value: the leading coefficient
  kProduct,    // the root times the value before it
  kValue,      // the product above it plus the coefficient
  kQuotient,   // a value taken (and for ax - b divided by a) as the quotient's coefficient
  kRemainder,  // the last value
};

struct PracticeCell {
  Step step = Step::kBringDown;
  int column = 0;   // the tableau's column, from 0; for the quotient and remainder, the column of its value
  int source = -1;  // the box this one is worked from, an earlier one; -1 for column 1's value
  std::string label;     // what a screen reader speaks: "column 2, product", "quotient, coefficient of x^2"
  exact::Rational value;
  std::string text;  // the value as `divide --exact` writes it: "-4", "1/3", "0.125"
};

// The boxes in the order the division is done: column 1's value, then
// each column's product and value, then the quotient's coefficients,
// highest power first, and the remainder.
struct PracticeProblem {
  ExactDivision division;
  DivisionTexts texts;
  std::vector<PracticeCell> cells;
};

PracticeProblem practice_problem(const ExactDivision& division);
// A polynomial and a divisor read without error (and without an exact
// error), in the numbers `divide --exact` shows for them; a divisor ax - b
// gives the boxes of the division by b/a, then the quotient divided by a.
PracticeProblem practice_problem(const PolynomialReading& polynomial, const DivisorReading& divisor);

// What the learner is given, in lines:
//   Divide x^3 - 6x^2 + 11x - 6 by (x - 2): the root is 2.
//   The coefficients, highest power first: 1, -6, 11, -6.
std::string given_text(const PracticeProblem& problem);

enum class Verdict {
  kEmpty,       // nothing written
  kRight,       // the exact value, in any form
  kClose,       // the exact value rounded to the answer's decimals: not counted wrong, not right
  kWrong,
  kCarried,     // wrong, but what the step gives from the learner's own wrong box before it
  kNotANumber,  // not counted wrong
};

struct CellCheck {
  Verdict verdict = Verdict::kEmpty;
  // A sentence for every verdict but kEmpty and kRight:
  //   "This box is the root 2 times the value before it, -4: -8, not 8."
  //   "This box is the product above it, -8, plus the coefficient 11: 3, not 5."
  //   "Right from your -3 above, but that one is wrong."
  //   "Close: give it exactly."   "Not a number: 3,5 - use a point."
  std::string message;
};

struct PracticeCheck {
  std::vector<CellCheck> cells;
  int right = 0;
  int first_wrong = -1;  // the first box that breaks its step; -1 for none

  bool complete() const { return right == static_cast<int>(cells.size()); }
};

// answers[i] is what stands in cells[i]; missing answers are empty.
PracticeCheck check_practice(const PracticeProblem& problem, std::span<const std::string> answers);

// The next box that is not right, filled in, with the sentence of its
// step; `cell` is -1 when every box is right.
struct PracticeHint {
  int cell = -1;
  std::string text;
  std::string sentence;  // "This box is the root 2 times the value before it, 1: 2."
};
PracticeHint practice_hint(const PracticeProblem& problem, std::span<const std::string> answers);

// Every box filled in, and the steps in words.
struct PracticeShow {
  std::vector<std::string> answers;
  std::string steps;  // worked_steps: one sentence a line
};
PracticeShow practice_show(const PracticeProblem& problem);

}  // namespace synthdiv::division
