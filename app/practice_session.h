#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "division/practice_check.h"

namespace synthdiv::app {

// The practice drill as lines of text: it asks for each box of each
// division in the order the division is done, checks each answer at once
// with the checker's sentences, and keeps the score, the boxes right at
// the first try. It only takes lines and gives text, so it runs the same
// on a terminal, from a pipe of scripted answers, and in a test.
//
//   Column 2: product?
//   3
//   Not right. This box is the root 2 times the value before it, 1: 2, not 3. Try again.
//   Column 2: product?
//
// "hint" fills in the box asked for, "show" every box left with the steps
// in words; neither box counts as right. An answer that is not a number,
// or none, is asked for again without counting as a try; a close one is
// asked for again and counts.
class PracticeSession {
 public:
  // `opening` is a line or more to print first (how to make the same
  // problems again), or empty.
  PracticeSession(std::vector<division::PracticeProblem> problems, std::string opening);

  struct Reply {
    std::string text;
    bool wants_line = false;
  };

  // What to print first: the first problem and its first question.
  Reply start();
  // One line typed, without its line feed.
  Reply feed(std::string_view line);
  // The input ended: the score so far, or nothing once the drill is over.
  std::string end_of_input();

 private:
  const division::PracticeProblem& problem() const { return problems_[current_]; }
  std::string question() const;
  std::string problem_start() const;
  // The box asked for is done: the next box's question, or the problem's end.
  Reply advance();
  Reply finish_problem(std::string text);
  std::string score_lines(std::string_view so_far) const;

  std::vector<division::PracticeProblem> problems_;
  std::string opening_;
  std::size_t current_ = 0;
  std::size_t cell_ = 0;
  std::vector<std::string> answers_;  // the boxes done, each right (or filled in)
  bool tried_ = false;                // the box asked for has had an answer that was a number
  int right_ = 0;                     // the problem's boxes right at the first try
  int total_right_ = 0;               // over the problems before this one
  int total_boxes_ = 0;
  bool done_ = false;
};

}  // namespace synthdiv::app
