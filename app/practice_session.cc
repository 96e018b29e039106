/*
 * Runs a practice drill as a state machine: it takes one typed line at a time and returns the text
 * to print and whether it wants another line. A line given to feed either has the same box asked
 * again or goes through advance to the next one, and finish_problem closes a division and opens
 * the next. current_ and cell_ mark the box asked for, and answers_ holds the accepted texts of
 * the boxes before it, so its size equals cell_ at each question. Once done_ is set, feed and
 * end_of_input return nothing to print.
 */
#include "app/practice_session.h"

#include <algorithm>
#include <cctype>

#include "app/command_line.h"

namespace synthdiv::app {
namespace {

using division::Verdict;

// The carriage return is dropped as well, so lines that end in CR LF read the same. The result
// points into the caller's text.
std::string_view trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Only the typed text is lowered, so word must be given in lower case. Lengths are compared too:
// "HINT" matches "hint", but "hints" does not.
bool is_word(std::string_view text, std::string_view word) {
  return std::equal(text.begin(), text.end(), word.begin(), word.end(),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// A label as the first word of a line: "Column 2, product".
std::string capitalized(std::string text) {
  // The cast matters because toupper is undefined for a negative char.
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

// A sentence that may quote the learner's line, which must not put a
// control byte on the terminal.
std::string said(std::string_view sentence) { return shown_argument(sentence) + "\n"; }

std::string boxes_right(int right, int boxes) {
  return std::to_string(right) + " of " + std::to_string(boxes) + (boxes == 1 ? " box" : " boxes") +
         " right at the first try";
}

}  // namespace

PracticeSession::PracticeSession(std::vector<division::PracticeProblem> problems, std::string opening)
    : problems_(std::move(problems)), opening_(std::move(opening)) {
  // problem() indexes problems_ without a check, so an empty list has to count as finished from
  // the start.
  done_ = problems_.empty();
}

std::string PracticeSession::question() const {
  // "column 2, product" asks "Column 2: product?"; "remainder" asks "Remainder?".
  std::string text = capitalized(problem().cells[cell_].label);
  const std::size_t comma = text.find(", ");
  if (comma != std::string::npos) text.replace(comma, 2, ": ");
  return text + "?\n";
}

std::string PracticeSession::problem_start() const {
  std::string text;
  if (problems_.size() > 1) {
    text += "Problem " + std::to_string(current_ + 1) + " of " + std::to_string(problems_.size()) + ".\n";
  }
  return text + division::given_text(problem()) + question();
}

PracticeSession::Reply PracticeSession::start() {
  if (done_) return {opening_, false};
  return {opening_ + "Answer each box with its number; \"hint\" fills it in, \"show\" fills in the rest.\n" +
              problem_start(),
          true};
}

PracticeSession::Reply PracticeSession::feed(std::string_view line) {
  if (done_) return {};
  const std::string_view answer = trimmed(line);
  if (is_word(answer, "hint")) {
    // right_ is left alone, so a hinted box earns nothing. The filled-in text joins answers_
    // because later boxes are checked together with the ones before them.
    const division::PracticeHint hint = division::practice_hint(problem(), answers_);
    answers_.push_back(hint.text);
    Reply reply = advance();
    reply.text = "Hint: " + hint.sentence + "\n" + reply.text;
    return reply;
  }
  if (is_word(answer, "show")) {
    const division::PracticeShow show = division::practice_show(problem());
    std::string text;
    // Starts at the box asked for, so boxes already answered are not repeated. The problem then
    // ends here without advance, which would add only the last line of the steps.
    for (std::size_t i = cell_; i < show.answers.size(); ++i) {
      text += capitalized(problem().cells[i].label) + ": " + show.answers[i] + "\n";
    }
    return finish_problem(text + "\n" + show.steps);
  }
  if (answer.empty()) return {"No answer: type a number, or hint or show.\n" + question(), true};

  // The answer is tried on a copy, so a wrong one never gets into answers_.
  std::vector<std::string> answers = answers_;
  answers.emplace_back(answer);
  const division::CellCheck check = division::check_practice(problem(), answers).cells[cell_];
  switch (check.verdict) {
    case Verdict::kRight: {
      // A box scores only if no earlier number was refused: 3 and then the right 2 gives "Right."
      // but no point.
      if (!tried_) ++right_;
      answers_.push_back(std::move(answers.back()));
      Reply reply = advance();
      reply.text = "Right.\n" + reply.text;
      return reply;
    }
    // tried_ stays as it was, so a slip such as a stray letter does not cost the point.
    case Verdict::kNotANumber:
      return {said(check.message) + question(), true};
    case Verdict::kClose:
      tried_ = true;
      return {said(check.message) + question(), true};
    case Verdict::kWrong:
    case Verdict::kCarried:
    case Verdict::kEmpty:
      break;
  }
  tried_ = true;
  return {said("Not right. " + check.message + " Try again.") + question(), true};
}

// The caller must have added the finished box's text to answers_ first, which keeps its size equal
// to cell_ after the step.
PracticeSession::Reply PracticeSession::advance() {
  ++cell_;
  tried_ = false;
  if (cell_ < problem().cells.size()) return {question(), true};
  // The steps' last line is the division's equation.
  const std::string steps = division::practice_show(problem()).steps;
  // The search starts before the closing line feed, so it finds the one that ends the line before.
  // In "a\nb\n" it starts at index 2, finds index 1, and "b\n" is kept. This relies on the steps
  // ending in a line feed.
  const std::size_t last = steps.rfind('\n', steps.size() - 2);
  return finish_problem(steps.substr(last == std::string::npos ? 0 : last + 1));
}

PracticeSession::Reply PracticeSession::finish_problem(std::string text) {
  // Taken before current_ moves on, since problem() follows it.
  const int boxes = static_cast<int>(problem().cells.size());
  text += "Score: " + boxes_right(right_, boxes) + ".\n";
  total_right_ += right_;
  total_boxes_ += boxes;
  right_ = 0;
  cell_ = 0;
  tried_ = false;
  answers_.clear();
  // After the last problem current_ is past the end, so problem() must not be called again; done_
  // guards the public methods against that.
  if (++current_ < problems_.size()) return {text + "\n" + problem_start(), true};
  done_ = true;
  if (problems_.size() > 1) {
    text += "Total: " + boxes_right(total_right_, total_boxes_) + ", in " + std::to_string(problems_.size()) +
            " problems.\n";
  }
  return {text, false};
}

std::string PracticeSession::end_of_input() {
  if (done_) return "";
  done_ = true;
  const int boxes = static_cast<int>(problem().cells.size());
  std::string text = "\nEnd of input. Score so far: " + boxes_right(right_, boxes) + ".\n";
  if (problems_.size() > 1) {
    // The totals cover finished problems only, so the open one is added here with all its boxes,
    // answered or not. With 5 of 7 right before and 2 of 7 now, it reports 7 of 14.
    text += "Total so far: " + boxes_right(total_right_ + right_, total_boxes_ + boxes) + ", in " +
            std::to_string(current_ + 1) + " of " + std::to_string(problems_.size()) + " problems.\n";
  }
  return text;
}

}  // namespace synthdiv::app
