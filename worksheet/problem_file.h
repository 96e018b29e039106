#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "division/divisor_reading.h"
#include "division/polynomial_reading.h"
#include "division/tableau.h"
#include "exact/number_reading.h"
#include "numtext/real.h"

namespace synthdiv::worksheet {

// A divisor of a problem as read, and how the numbers of one written ax + c
// were each written, so that the sheet writes them the same way.
struct ProblemDivisor {
  division::DivisorReading reading;
  std::string_view text;  // as written, good while the line it was read from is
  exact::Notation a = exact::Notation::kDecimal;
  exact::Notation c = exact::Notation::kDecimal;
};

// One line of a problem file: a polynomial to divide by each of its roots
// or divisors, one division each, as `synthdiv divide` takes them.
struct Problem {
  int line = 0;  // where it stands in the file, from 1
  // A polynomial to factor, as `synthdiv factor` does, rather than divide:
  // it has no divisors.
  bool factoring = false;
  division::PolynomialReading polynomial;
  std::string_view polynomial_text;  // as written, good while the line it was read from is
  std::vector<ProblemDivisor> divisors;
  // The same in the screen's reals alone: the coefficients, and the root
  // of each divisor.
  division::CoefficientList coefficients{};
  int count = 0;
  std::vector<numtext::Real> roots;
};

// What is wrong with one line of the file, or with the whole file (line 0).
struct ProblemError {
  int line = 0;
  std::string message;  // "\"1,5x\" is not a number (term 2 of the polynomial)"
};

// A problem a line: a polynomial in either form the divide command reads,
// a colon, and one or more roots or divisors ax - b apart by blanks:
//   x^3 - 6x^2 + 11x - 6 : 2 3
//   1 -6 11 -6 : -1/3
//   2x^3 + 3x^2 - 1 : 2x - 1 3
// A divisor is written with blanks of its own, so a word that is a lone
// sign ("+" or "-") and the word after it belong to the word before: the
// last line holds the divisor 2x - 1 and the root 3, where "2 -1" is the
// two roots 2 and -1. A line "factor:" and a polynomial is a polynomial to
// factor, which takes what `synthdiv factor` takes, in exact numbers
// whatever the key:
//   factor: 2x^3 - 3x^2 - 11x + 6
// Blank lines and lines whose first character other
// than a blank is "#" are skipped. A line may end in CR LF.
//
// The text of a line that holds a problem, its blanks trimmed; empty for
// a blank line or a comment.
std::string_view problem_text(std::string_view line);
// Reads the problem of a line's problem text; the message that says what is
// wrong with it, or empty. `exact`: a number the exact reading cannot hold
// is wrong too, as for `divide --exact`.
std::string read_problem(std::string_view text, Problem& problem, bool exact = true);
// The exact numbers of a polynomial read without an exact error.
std::vector<exact::Rational> exact_coefficients(const division::PolynomialReading& polynomial);

// What a problem file may hold. An input without end (/dev/zero, a program
// writing problems for ever) is refused once it passes one of these, and
// the sheet made of the most it may hold still fits on a disk.
inline constexpr std::size_t kLongestLine = 65536;          // characters, the line feed left out
inline constexpr std::size_t kMostFileCharacters = 1 << 26;  // 64 MiB
inline constexpr std::size_t kMostProblems = 100'000;       // as many as `synthdiv generate` makes at most
inline constexpr std::size_t kMostDivisions = 1'000'000;

// A problem file as a device reads it, one line at a time.
struct FileLine {
  enum class Kind {
    kLine,     // `text` is the line, without its line feed
    kTooLong,  // the line passes kLongestLine
    kEnd,
    kFailed,   // `text` says why: "cannot read p.txt: Is a directory"
  };
  Kind kind = Kind::kEnd;
  std::string_view text;  // good until the next line is read
};
using NextLine = std::function<FileLine()>;

// The problems of a file kept as the text they were read from, which is
// smaller than their numbers; each is read again whenever it is wanted.
// The text is kept in blocks, so that it never has to move as it grows.
class ProblemList {
 public:
  // The problem text of a line that reads without a mistake.
  void add(std::string_view text);
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // Each problem in the file's order, until `take` returns false; whether
  // every one was taken. `line` is not kept: it is 0.
  bool each(const std::function<bool(const Problem&)>& take) const;

 private:
  std::vector<std::string> blocks_;  // problem texts, each ended by a line feed
  std::size_t size_ = 0;
};

// A whole file already in memory, every line read at once.
struct ProblemFile {
  std::vector<Problem> problems;
  std::vector<ProblemError> errors;  // every bad line, in order
};
ProblemFile read_problem_file(std::string_view text, bool exact = true);

}  // namespace synthdiv::worksheet
