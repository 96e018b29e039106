/*
 * Turns a synthetic division into a list of boxes for a learner to fill in, then checks the
 * answers, hints at the next one or shows them all. practice_problem lays the boxes out in working
 * order, each with its exact value, its text and the index of the box it is worked out from.
 * check_practice goes through them once, looking back through that index, so a box must come after
 * its source. practice_hint builds on that check. Answers match boxes by position, and nothing is
 * kept between calls.
 */
#include "division/practice_check.h"

#include <optional>

#include "division/answer_reading.h"
#include "division/worked_steps.h"

namespace synthdiv::division {
namespace {

using exact::Rational;

// Columns count from 0 in the code and from 1 for the learner.
std::string column_name(int column) { return "column " + std::to_string(column + 1); }

// The quotient's coefficient before x^power, as a label names it.
std::string coefficient_name(int power) {
  if (power == 0) return "constant term";
  if (power == 1) return "coefficient of x";
  return "coefficient of x^" + std::to_string(power);
}

// Keeps the exact value beside its text: answers are compared with the value, while sentences show
// the text.
PracticeCell cell(Step step, int column, int source, std::string label, const Rational& value,
                  exact::Notation notation) {
  return {step, column, source, std::move(label), value, number_text(term_number(value, notation))};
}

// The sentence of a box's step, its number last: "This box is the root 2
// times the value before it, 1: 2". Wrong answers and hints end it apart.
std::string step_sentence(const PracticeProblem& problem, const PracticeCell& box) {
  const DivisionTexts& texts = problem.texts;
  const int k = box.column;
  switch (box.step) {
    case Step::kBringDown:
      return "This box brings down the leading coefficient, " + number_text(texts.coefficients[0]) + ": " + box.text;
    // Product boxes start at column 1, so k - 1 stays in range.
    case Step::kProduct:
      return "This box is the root " + number_text(texts.root) + " times the value before it, " +
             number_text(texts.values[k - 1]) + ": " + box.text;
    case Step::kValue:
      return "This box is the product above it, " + number_text(texts.products[k]) + ", plus the coefficient " +
             number_text(texts.coefficients[k]) + ": " + box.text;
    case Step::kQuotient: {
      // The quotient is one degree below the dividend: with 4 coefficients, column 0 stands for
      // x^2 and column 2 for the constant term.
      const int power = texts.count() - 2 - k;
      std::string sentence = "This box is the quotient's " + coefficient_name(power) + ", the value in " +
                             column_name(k);
      if (texts.scale) sentence += ", " + number_text(texts.values[k]) + ", divided by " + number_text(*texts.scale);
      return sentence + ": " + box.text;
    }
    case Step::kRemainder:
      return "This box is the remainder, the last value, in " + column_name(k) + ": " + box.text;
  }
  return "";
}

// What the box's step gives from `before`, the number in its source box.
Rational step_from(const PracticeProblem& problem, const PracticeCell& box, const Rational& before) {
  const ExactDivision& division = problem.division;
  switch (box.step) {
    case Step::kProduct:
      return division.root * before;
    case Step::kValue:
      return before + division.coefficients[static_cast<std::size_t>(box.column)];
    case Step::kQuotient:
      return division.scale ? before / *division.scale : before;
    // Both copy a number unchanged. Bringing down has no source box, so check_practice does not
    // ask for it.
    case Step::kBringDown:
    case Step::kRemainder:
      break;
  }
  return before;
}

// The value rounded to `decimals` digits after the point, halves away
// from zero, as people round.
Rational rounded(const Rational& value, int decimals) {
  const exact::BigInteger scale = boost::multiprecision::pow(exact::BigInteger(10), static_cast<unsigned>(decimals));
  const exact::BigInteger numerator = value.numerator() * scale;
  const exact::BigInteger magnitude = numerator < 0 ? exact::BigInteger(-numerator) : numerator;
  const exact::BigInteger denominator = value.denominator();
  // Adds a half before the division cuts off, with everything doubled to stay in whole numbers.
  // For 1/8 and 2 decimals: (2 * 100 + 8) / (2 * 8) = 13, so 0.13. It works on the magnitude
  // because the division cuts toward zero; -1/8 then gives -0.13.
  exact::BigInteger nearest = (2 * magnitude + denominator) / (2 * denominator);
  if (numerator < 0) nearest = -nearest;
  return Rational(nearest, scale);
}

}  // namespace

// For n values, column 0's value has index 0, the product of column k has 2k - 1 and its value 2k;
// then come n - 1 quotient boxes and the remainder, 11 boxes for n = 4. The source indexes rest on
// this order, so both must change together. At least one value is needed, as values[0] is read
// unchecked.
PracticeProblem practice_problem(const ExactDivision& division) {
  PracticeProblem problem{division, division_texts(division), {}};
  const exact::Notation notation = division.notation;
  const int n = static_cast<int>(division.values.size());
  std::vector<PracticeCell>& cells = problem.cells;
  cells.push_back(cell(Step::kBringDown, 0, -1, column_name(0) + ", value", division.values[0], notation));
  for (int k = 1; k < n; ++k) {
    const auto at = static_cast<std::size_t>(k);
    cells.push_back(cell(Step::kProduct, k, 2 * k - 2, column_name(k) + ", product", division.products[at], notation));
    cells.push_back(cell(Step::kValue, k, 2 * k - 1, column_name(k) + ", value", division.values[at], notation));
  }
  // Stops before the last column, whose value is the remainder.
  for (int k = 0; k + 1 < n; ++k) {
    const auto at = static_cast<std::size_t>(k);
    const Rational& value = division.scale ? division.scaled[at] : division.values[at];
    cells.push_back(cell(Step::kQuotient, k, 2 * k, "quotient, " + coefficient_name(n - 2 - k), value, notation));
  }
  cells.push_back(cell(Step::kRemainder, n - 1, 2 * n - 2, "remainder", division.values.back(), notation));
  return problem;
}

// One fraction in the divisor or among the coefficients puts the whole problem in fractions. Only
// the exact numbers in `written` are used, not the reals.
PracticeProblem practice_problem(const PolynomialReading& polynomial, const DivisorReading& divisor) {
  bool fraction = divisor.fraction;
  std::vector<Rational> coefficients;
  for (const exact::WrittenNumber& number : polynomial.written) {
    coefficients.push_back(number.value);
    fraction = fraction || number.notation == exact::Notation::kFraction;
  }
  const exact::Notation notation = fraction ? exact::Notation::kFraction : exact::Notation::kDecimal;
  return practice_problem(divisor.linear ? divide_exactly(coefficients, divisor.exact_a, -divisor.exact_c, notation)
                                         : divide_exactly(coefficients, divisor.exact_root, notation));
}

std::string given_text(const PracticeProblem& problem) {
  // The steps' first line says what is divided by what, and by which root.
  const std::string steps = worked_steps(problem.texts);
  // The + 1 keeps the line break. With no break in the steps, npos + 1 wraps to 0 and nothing is
  // taken from them.
  std::string text = steps.substr(0, steps.find('\n') + 1) + "The coefficients, highest power first: ";
  for (std::size_t k = 0; k < problem.texts.coefficients.size(); ++k) {
    text += (k > 0 ? ", " : "") + number_text(problem.texts.coefficients[k]);
  }
  return text + ".\n";
}

// With root 2 and coefficients 1, -6, 11, -6, a learner who writes -3 for the second value, -4, is
// wrong there; -6 in the next product box is then carried, being 2 * -3, though the right product
// is -8.
PracticeCheck check_practice(const PracticeProblem& problem, std::span<const std::string> answers) {
  PracticeCheck check;
  std::vector<Answer> read;
  for (std::size_t i = 0; i < problem.cells.size(); ++i) {
    const PracticeCell& box = problem.cells[i];
    // A box without an answer still gets an entry, so that read[i] and cells[i] stay in step for
    // later boxes to look back at.
    read.push_back(i < answers.size() ? read_answer(answers[i]) : Answer{});
    const Answer& answer = read.back();
    CellCheck result;
    if (answer.kind == Answer::Kind::kNotANumber) {
      result = {Verdict::kNotANumber, answer.problem};
    } else if (answer.kind == Answer::Kind::kNumber) {
      std::optional<Rational> from_theirs;  // the step from the learner's own wrong box before this one
      if (box.source >= 0) {
        const auto source = static_cast<std::size_t>(box.source);
        const Verdict before = check.cells[source].verdict;
        // A carried answer is passed on as well, so one slip can be followed down several boxes.
        // Close answers and those that are not numbers are not followed.
        if (before == Verdict::kWrong || before == Verdict::kCarried) {
          from_theirs = step_from(problem, box, read[source].value);
        }
      }
      if (answer.value == box.value) {
        result.verdict = Verdict::kRight;
        // Without decimals an answer is not called close: for 2/3, 0.67 is close and 1 is not.
        ++check.right;
      } else if (answer.decimals > 0 && rounded(box.value, answer.decimals) == answer.value) {
        result = {Verdict::kClose, "Close: give it exactly."};
      } else if (from_theirs && *from_theirs == answer.value) {
        result = {Verdict::kCarried, "Right from your " + read[static_cast<std::size_t>(box.source)].text +
                                         " above, but that one is wrong."};
      } else {
        result = {Verdict::kWrong, step_sentence(problem, box) + ", not " + answer.text + "."};
        // Carried and close answers leave first_wrong alone; it marks the first box whose own step
        // is off.
        if (check.first_wrong < 0) check.first_wrong = static_cast<int>(i);
      }
    }
    check.cells.push_back(std::move(result));
  }
  return check;
}

PracticeHint practice_hint(const PracticeProblem& problem, std::span<const std::string> answers) {
  const PracticeCheck check = check_practice(problem, answers);
  for (std::size_t i = 0; i < check.cells.size(); ++i) {
    // Stops at the first box that is not right, which includes close and carried ones, so the hint
    // may come before first_wrong.
    if (check.cells[i].verdict == Verdict::kRight) continue;
    const PracticeCell& box = problem.cells[i];
    return {static_cast<int>(i), box.text, step_sentence(problem, box) + "."};
  }
  return {};
}

PracticeShow practice_show(const PracticeProblem& problem) {
  PracticeShow show;
  for (const PracticeCell& box : problem.cells) show.answers.push_back(box.text);
  show.steps = worked_steps(problem.texts);
  return show;
}

}  // namespace synthdiv::division
