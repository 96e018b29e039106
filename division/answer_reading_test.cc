/*
 * Checks read_answer through two tables, one of texts that are numbers and one of texts that are
 * empty or refused. Each row is read on its own, and its text labels any failure, so a new case
 * needs only a new row.
 */
#include "division/answer_reading.h"

#include <gtest/gtest.h>

namespace synthdiv::division {
namespace {

using Kind = Answer::Kind;
using exact::Rational;

TEST(AnswerReading, EveryUsualFormOfANumber) {
  struct Row {
    std::string text;
    Rational value;
    // Expected Answer::decimals: -1 marks a form that is not a plain decimal, which differs from
    // 0, a plain number with no digits after the point.
    int decimals;
    std::string shown;
  };
  const Rational half = Rational(1) / 2;
  for (const Row& row : {
           // Several rows share the value 3/2 and differ in decimals and text, so a reader that
           // normalised "+1.50" to "1.5" would fail here although the value is right.
           Row{"3/2", 3 * half, -1, "3/2"},
           Row{"1.5", 3 * half, 1, "1.5"},
           Row{" +1.50\r", 3 * half, 2, "+1.50"},
           Row{"1 1/2", 3 * half, -1, "1 1/2"},
           Row{"1 \t 1/2", 3 * half, -1, "1 1/2"},
           Row{"-3 1/2", -7 * half, -1, "-3 1/2"},
           Row{"+0 1/2", half, -1, "+0 1/2"},
           Row{"-0", 0, 0, "-0"},
           Row{"2.", 2, 0, "2."},
           Row{".5", half, 1, ".5"},
           Row{"0.333", Rational(333) / 1000, 3, "0.333"},
           Row{"5e-1", half, -1, "5e-1"},  // an exponent is no rounded decimal
           Row{"&H1F", 31, -1, "&H1F"},
           Row{"-6/4", -3 * half, -1, "-6/4"},
       }) {
    const Answer answer = read_answer(row.text);
    // ASSERT ends the whole test at the first row that is not read as a number, as its value would
    // mean nothing; the problem sentence is printed to show why.
    ASSERT_EQ(answer.kind, Kind::kNumber) << row.text << ": " << answer.problem;
    EXPECT_EQ(answer.value, row.value) << row.text;
    EXPECT_EQ(answer.decimals, row.decimals) << row.text;
    EXPECT_EQ(answer.text, row.shown) << row.text;
  }
}

TEST(AnswerReading, WhatIsNoNumberSaysWhy) {
  struct Row {
    std::string text;
    Kind kind;
    std::string problem;
  };
  for (const Row& row : {
           // Empty rows expect no sentence at all. In the last row the 100 letters are cut to 60,
           // and the three points of the cut are followed by the sentence's own full stop, four in
           // a row.
           Row{"", Kind::kEmpty, ""},
           Row{" \t ", Kind::kEmpty, ""},
           Row{"3,5", Kind::kNotANumber, "Not a number: 3,5 - use a point."},
           Row{"-1,25", Kind::kNotANumber, "Not a number: -1,25 - use a point."},
           Row{"1,2,3", Kind::kNotANumber, "Not a number: 1,2,3."},
           Row{"two", Kind::kNotANumber, "Not a number: two."},
           Row{"1/0", Kind::kNotANumber, "\"1/0\" has a divisor of 0."},
           Row{"1 1/0", Kind::kNotANumber, "\"1/0\" has a divisor of 0."},
           // A mixed number is a whole number and a fraction of whole numbers, nothing else.
           Row{"1 -1/2", Kind::kNotANumber, "Not a number: 1 -1/2."},
           Row{"1.5 1/2", Kind::kNotANumber, "Not a number: 1.5 1/2."},
           Row{"1 1/2/3", Kind::kNotANumber, "Not a number: 1 1/2/3."},
           Row{"1 2", Kind::kNotANumber, "Not a number: 1 2."},
           Row{"- 3", Kind::kNotANumber, "Not a number: - 3."},
           Row{std::string(100, 'y'), Kind::kNotANumber, "Not a number: " + std::string(60, 'y') + "..."  "."},
       }) {
    const Answer answer = read_answer(row.text);
    EXPECT_EQ(answer.kind, row.kind) << row.text;
    EXPECT_EQ(answer.problem, row.problem) << row.text;
  }
}

}  // namespace
}  // namespace synthdiv::division
