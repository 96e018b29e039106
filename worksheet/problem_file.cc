#include "worksheet/problem_file.h"

#include <algorithm>

#include "division/polynomial_reading.h"
#include "division/quoted_text.h"

namespace synthdiv::worksheet {
namespace {

// Large enough that a file of many problems takes few blocks, small enough
// that a file of one problem takes little more than its text: a block is
// only as large in memory as what is written in it.
constexpr std::size_t kBlockSize = 1 << 20;

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string_view problem_text(std::string_view line) {
  const std::string_view text = trimmed(line);
  return text.starts_with('#') ? std::string_view() : text;
}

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

void ProblemList::add(std::string_view text) {
  if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() <= text.size()) {
    blocks_.emplace_back().reserve(std::max(kBlockSize, text.size() + 1));
  }
  blocks_.back().append(text);
  blocks_.back().push_back('\n');
  ++size_;
}

bool ProblemList::each(const std::function<bool(const Problem&)>& take) const {
  for (const std::string& block : blocks_) {
    std::string_view texts = block;
    while (!texts.empty()) {
      const std::size_t end = texts.find('\n');
      Problem problem;
      // Read before without a mistake, so it reads the same again.
      read_problem(texts.substr(0, end), problem);
      if (!take(problem)) return false;
      texts.remove_prefix(end + 1);
    }
  }
  return true;
}

ProblemFile read_problem_file(std::string_view text) {
  ProblemFile file;
  int number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    const std::string_view line = problem_text(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty()) continue;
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
