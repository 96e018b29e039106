#include "worksheet/problem_file.h"

#include "division/polynomial_reading.h"
#include "division/quoted_text.h"

namespace synthdiv::worksheet {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

// The problem on one line that is neither blank nor a comment, or the
// message that says what is wrong with it.
std::string read_problem(std::string_view line, Problem& problem) {
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) return "no \":\" between the polynomial and its roots";
  const std::string_view polynomial = trimmed(line.substr(0, colon));
  if (polynomial.empty()) return "no polynomial before the \":\"";
  const division::PolynomialReading reading = division::read_polynomial(polynomial);
  if (!reading.error.empty()) return reading.error;
  problem.coefficients = reading.coefficients;
  problem.count = reading.count;

  std::string_view roots = line.substr(colon + 1);
  for (int number = 1;; ++number) {
    roots = trimmed(roots);
    if (roots.empty()) break;
    std::size_t end = 0;
    while (end < roots.size() && !is_blank(roots[end])) ++end;
    const std::string_view word = roots.substr(0, end);
    const division::StrictNumber root = division::read_strict_number(word);
    if (!root.problem.empty()) {
      return division::quoted(word) + " " + root.problem + " (root " + std::to_string(number) + ")";
    }
    problem.roots.push_back(root.value);
    roots.remove_prefix(end);
  }
  if (problem.roots.empty()) return "no root given after the \":\"";
  return "";
}

}  // namespace

ProblemFile read_problem_file(std::string_view text) {
  ProblemFile file;
  int number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    const std::string_view line = trimmed(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line.front() == '#') continue;
    Problem problem;
    problem.line = number;
    std::string error = read_problem(line, problem);
    if (error.empty()) {
      file.problems.push_back(std::move(problem));
    } else {
      file.errors.push_back({number, std::move(error)});
    }
  }
  return file;
}

}  // namespace synthdiv::worksheet
