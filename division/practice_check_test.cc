/*
 * Exercises the practice tableau from building to marking: a problem is made from an exact
 * division or from two texts, answers are lined up with its boxes by index, and the checker's
 * verdicts, counts and sentences are compared. Most tests start from the full set of right answers
 * or from the cubic with root 2, then spoil chosen boxes, so that a result can be traced to the
 * box that was changed. Sentences are compared word for word, so a change of wording in the
 * library has to be matched here.
 */
#include "division/practice_check.h"

#include <gtest/gtest.h>

#include "division/worked_steps.h"

namespace synthdiv::division {
namespace {

using exact::Notation;
using exact::Rational;

// x^3 - 6x^2 + 11x - 6 by (x - 2).
PracticeProblem cubic() { return practice_problem(divide_exactly({1, -6, 11, -6}, 2, Notation::kDecimal)); }

// The answers come from practice_show itself, so a fault there would show in each test that starts
// from them. The vector is the caller's own, free to be overwritten box by box.
std::vector<std::string> right_answers(const PracticeProblem& problem) { return practice_show(problem).answers; }

// Neither reading is checked for an error here, and practice_problem requires readings without
// one, so pass only well-formed texts. The divisor may be a bare root, such as "1/3", or a form
// such as "2x - 1".
PracticeProblem read_problem(std::string_view polynomial, std::string_view divisor) {
  return practice_problem(read_polynomial(polynomial), read_divisor(divisor, 1));
}

// A cubic has 11 boxes: 1 value brought down, 3 columns of product and value, 3 quotient
// coefficients and the remainder. The other tests address boxes by these indices, so a change of
// order here breaks them as well. Labels count columns from 1, although PracticeCell::column
// counts from 0.
TEST(PracticeCheck, BoxesInTheOrderTheDivisionIsDone) {
  const PracticeProblem problem = cubic();
  std::vector<std::string> boxes;
  for (const PracticeCell& box : problem.cells) boxes.push_back(box.label + " = " + box.text);
  EXPECT_EQ(boxes, (std::vector<std::string>{
                       "column 1, value = 1", "column 2, product = 2", "column 2, value = -4",
                       "column 3, product = -8", "column 3, value = 3", "column 4, product = 6",
                       "column 4, value = 0", "quotient, coefficient of x^2 = 1",
                       "quotient, coefficient of x = -4", "quotient, constant term = 3", "remainder = 0"}));
  EXPECT_EQ(given_text(problem),
            "Divide x^3 - 6x^2 + 11x - 6 by (x - 2): the root is 2.\n"
            "The coefficients, highest power first: 1, -6, 11, -6.\n");
  // Feeding the shown answers back must mark all the boxes right. The constant below has no
  // product and no quotient, which leaves 1 + 0 + 0 + 1 = 2 boxes, both holding 5.
  const PracticeCheck check = check_practice(problem, right_answers(problem));
  EXPECT_TRUE(check.complete());
  EXPECT_EQ(check.first_wrong, -1);
  // A constant is all remainder: its value, then the remainder.
  EXPECT_EQ(practice_problem(divide_exactly({5}, 3, Notation::kDecimal)).cells.size(), 2u);
}

// One box answered at a time, every other box right: the verdict and the
// sentence of each rule.
TEST(PracticeCheck, EachAnswerAgainstItsStep) {
  // `cell` is the index into the problem's boxes; in the cubic, 0 to 6 are the tableau, 7 to 9 the
  // quotient and 10 the remainder.
  struct Row {
    std::string polynomial;
    std::string root;
    std::size_t cell;
    std::string answer;
    Verdict verdict;
    std::string message;
  };
  const std::string cubic_text = "x^3 - 6x^2 + 11x - 6";
  const Verdict right = Verdict::kRight;
  const Verdict wrong = Verdict::kWrong;
  const Verdict close = Verdict::kClose;
  const std::string rounded = "Close: give it exactly.";
  // Close means rounded, not cut off: -8/9 is -0.8888..., so -0.889 and -0.89 are close but -0.888
  // is wrong. An answer without decimals gets no such allowance: 0 for 1/3 and -1 for -8/9 are the
  // nearest whole numbers, yet both are wrong. A half goes up, so 0.125 may be written 0.13.
  for (const Row& row : {
           Row{cubic_text, "2", 0, "2", wrong, "This box brings down the leading coefficient, 1: 1, not 2."},
           Row{cubic_text, "2", 3, "8", wrong, "This box is the root 2 times the value before it, -4: -8, not 8."},
           Row{cubic_text, "2", 4, "5", wrong,
               "This box is the product above it, -8, plus the coefficient 11: 3, not 5."},
           Row{cubic_text, "2", 8, "4", wrong,
               "This box is the quotient's coefficient of x, the value in column 2: -4, not 4."},
           Row{cubic_text, "2", 10, "-0.5", wrong, "This box is the remainder, the last value, in column 4: 0, not -0.5."},
           Row{cubic_text, "2", 4, "3.000", right, ""},
           Row{cubic_text, "2", 4, "+3", right, ""},
           Row{cubic_text, "2", 4, "6/2", right, ""},
           Row{cubic_text, "2", 4, "2 2/2", right, ""},
           Row{cubic_text, "2", 10, "-0", right, ""},
           Row{cubic_text, "2", 4, "3,0", Verdict::kNotANumber, "Not a number: 3,0 - use a point."},
           Row{cubic_text, "2", 4, "", Verdict::kEmpty, ""},
           // x^2 - 1 by 1/3: the boxes 1, 1/3, 1/3, 1/9, -8/9, then 1, 1/3 and -8/9.
           Row{"x^2 - 1", "1/3", 1, "1/3", right, ""},
           Row{"x^2 - 1", "1/3", 1, "0 1/3", right, ""},
           Row{"x^2 - 1", "1/3", 1, "0.333", close, rounded},
           Row{"x^2 - 1", "1/3", 1, "0.3", close, rounded},
           Row{"x^2 - 1", "1/3", 1, "0.334", wrong,
               "This box is the root 1/3 times the value before it, 1: 1/3, not 0.334."},
           Row{"x^2 - 1", "1/3", 1, "0", wrong, "This box is the root 1/3 times the value before it, 1: 1/3, not 0."},
           Row{"x^2 - 1", "1/3", 4, "-0.889", close, rounded},
           Row{"x^2 - 1", "1/3", 4, "-0.888", wrong,
               "This box is the product above it, 1/9, plus the coefficient -1: -8/9, not -0.888."},
           Row{"x^2 - 1", "1/3", 4, "-0.89", close, rounded},
           Row{"x^2 - 1", "1/3", 4, "-1", wrong,
               "This box is the product above it, 1/9, plus the coefficient -1: -8/9, not -1."},
           Row{"x^2 + 2x", "2/3", 2, "2.67", close, rounded},  // 8/3
           Row{"x^2 + 2x", "2/3", 2, "2 2/3", right, ""},
           // Decimals given, decimals out: 0.5x^2 by 0.25 has the value 0.125, which rounds up.
           Row{"0.5x^2", "0.25", 2, "0.13", close, rounded},
           Row{"0.5x^2", "0.25", 2, "1/8", right, ""},
       }) {
    const PracticeProblem problem = read_problem(row.polynomial, row.root);
    std::vector<std::string> answers = right_answers(problem);
    // Only this box changes, so the box it is worked from stays right and a wrong answer gets its
    // own step's sentence instead of the carried one.
    answers[row.cell] = row.answer;
    const PracticeCheck check = check_practice(problem, answers);
    const std::string context = row.polynomial + " by " + row.root + ", box " + std::to_string(row.cell) + ": " +
                                row.answer;
    EXPECT_EQ(check.cells[row.cell].verdict, row.verdict) << context;
    EXPECT_EQ(check.cells[row.cell].message, row.message) << context;
    // Only a wrong answer sets first_wrong. Empty, close and not-a-number answers leave it at -1,
    // though they are missing from the count of right boxes.
    EXPECT_EQ(check.first_wrong, row.verdict == wrong ? static_cast<int>(row.cell) : -1) << context;
    // Exactly one box may drop out of the count. With 2 in box 0, box 1 still holds the exact 2
    // and stays right, although 2 times the learner's 2 would be 4: the exact value counts
    // whatever stands before it.
    EXPECT_EQ(check.right, static_cast<int>(answers.size()) - (row.verdict == right ? 0 : 1)) << context;
  }
}

// A box that follows from the learner's own wrong box before it is told
// so, down the chain; one that follows from nothing gets its own step.
TEST(PracticeCheck, AnErrorCarriedFromAnEarlierBox) {
  const PracticeProblem problem = cubic();
  const std::string from_minus_3 = "Right from your -3 above, but that one is wrong.";
  const CellCheck right{Verdict::kRight, ""};
  // One slip, -3 for -4 in box 2, with the rest worked faithfully from it: 2 * -3 = -6, -6 + 11 =
  // 5, 2 * 5 = 10 and 10 - 6 = 4. The quotient then copies 1, -3, 5 and the remainder copies 4.
  const PracticeCheck carried =
      check_practice(problem, std::vector<std::string>{"1", "2", "-3", "-6", "5", "10", "4", "1", "-3", "5", "4"});
  // Carried boxes do not break their step, so the first wrong box is the slip itself. The three
  // right ones are boxes 0, 1 and 7; box 7 copies column 1, which comes before the slip.
  EXPECT_EQ(carried.first_wrong, 2);
  EXPECT_EQ(carried.right, 3);
  // A box is judged by its source, not by its neighbour in the list: box 8 is told of the -3 in
  // box 2, the value of its column, and not of box 7 just before it.
  const std::vector<std::pair<Verdict, std::string>> expected = {
      {Verdict::kRight, ""},
      {Verdict::kRight, ""},
      {Verdict::kWrong, "This box is the product above it, 2, plus the coefficient -6: -4, not -3."},
      {Verdict::kCarried, from_minus_3},
      {Verdict::kCarried, "Right from your -6 above, but that one is wrong."},
      {Verdict::kCarried, "Right from your 5 above, but that one is wrong."},
      {Verdict::kCarried, "Right from your 10 above, but that one is wrong."},
      {Verdict::kRight, ""},
      {Verdict::kCarried, from_minus_3},
      {Verdict::kCarried, "Right from your 5 above, but that one is wrong."},
      {Verdict::kCarried, "Right from your 4 above, but that one is wrong."},
  };
  // The label in the failure output names the box, since the index alone says little.
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(carried.cells[i].verdict, expected[i].first) << problem.cells[i].label;
    EXPECT_EQ(carried.cells[i].message, expected[i].second) << problem.cells[i].label;
  }

  // A product wrong on its own: its own step, with the right numbers; the
  // value after it is carried from it.
  const PracticeCheck own = check_practice(problem, std::vector<std::string>{"1", "2", "-4", "7", "18", "", "4"});
  EXPECT_EQ(own.cells[3].message, "This box is the root 2 times the value before it, -4: -8, not 7.");
  EXPECT_EQ(own.cells[4].message, "Right from your 7 above, but that one is wrong.");
  // The box after an empty one is only right or wrong.
  EXPECT_EQ(own.cells[6].verdict, Verdict::kWrong);
  // Box 3 comes first although box 6 is wrong too.
  EXPECT_EQ(own.first_wrong, 3);
}

TEST(PracticeCheck, ADivisorAxMinusBDividesTheQuotientByA) {
  // 2x^3 + 3x^2 - 1 by 2x - 1: by 0.5, the values 2, 4, 2, 0, then the
  // quotient x^2 + 2x + 1.
  const PracticeProblem problem = read_problem("2x^3 + 3x^2 - 1", "2x - 1");
  // The missing x term still has its column, with the coefficient 0: 0.5 * 4 = 2 and 2 + 0 = 2.
  // The quotient's boxes are the values 2, 4, 2 halved, and the last box repeats the value 0.
  const std::vector<std::string> answers = right_answers(problem);
  EXPECT_EQ(answers, (std::vector<std::string>{"2", "1", "4", "2", "2", "1", "0", "1", "2", "1", "0"}));
  EXPECT_EQ(given_text(problem).substr(0, given_text(problem).find('\n')),
            "Divide 2x^3 + 3x^2 - 1 by (2x - 1): its root is 0.5, so divide by (x - 0.5), then divide the "
            "quotient by 2.");
  // A 2 in box 7 is column 1's value copied without dividing by a, so the sentence has to name
  // both the value and the divisor.
  std::vector<std::string> wrong = answers;
  wrong[7] = "2";
  EXPECT_EQ(check_practice(problem, wrong).cells[7].message,
            "This box is the quotient's coefficient of x^2, the value in column 1, 2, divided by 2: 1, not 2.");
  wrong[2] = "6";  // then 3 is 6 / 2
  // Carrying has to include the division: 6 / 2 = 3 is accepted as following from box 2, while the
  // 2 still standing in box 7 plays no part.
  wrong[8] = "3";
  EXPECT_EQ(check_practice(problem, wrong).cells[8].message, "Right from your 6 above, but that one is wrong.");
}

TEST(PracticeCheck, HintFillsTheNextBoxAndShowFillsThemAll) {
  const PracticeProblem problem = cubic();
  // Boxes 0 and 1 are right, so the hint goes to the -3 in box 2 and not to the empty boxes after
  // it. Its sentence ends with the right value and, unlike a check's, does not mention the
  // learner's.
  const PracticeHint hint = practice_hint(problem, std::vector<std::string>{"1", "2", "-3"});
  EXPECT_EQ(hint.cell, 2);
  EXPECT_EQ(hint.text, "-4");
  EXPECT_EQ(hint.sentence, "This box is the product above it, 2, plus the coefficient -6: -4.");
  // A box left empty or close is the next one not right too.
  EXPECT_EQ(practice_hint(problem, std::vector<std::string>{"", "2"}).cell, 0);
  EXPECT_EQ(practice_hint(problem, right_answers(problem)).cell, -1);

  // The texts filled in must be readable by the checker as exact, or showing the answers would not
  // complete the problem. In the last case the remainder is the final box: 1/27 - 1 = -26/27.
  const PracticeShow show = practice_show(problem);
  EXPECT_EQ(show.steps, worked_steps(problem.texts));
  EXPECT_TRUE(check_practice(problem, show.answers).complete());
  // Fractions as `divide --exact` writes them.
  EXPECT_EQ(practice_show(read_problem("x^3 - 1", "1/3")).answers.back(), "-26/27");
}

}  // namespace
}  // namespace synthdiv::division
