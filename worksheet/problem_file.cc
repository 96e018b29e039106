#include "worksheet/problem_file.h"

#include <algorithm>
#include <optional>

#include "division/divisor_reading.h"
#include "division/factoring.h"
#include "division/polynomial_reading.h"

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

// The next root or divisor of `rest`, which it leaves after it; empty at
// the end. A lone sign and the word after it join the word before them.
std::string_view next_divisor(std::string_view& rest) {
  const auto skip_blanks = [&](std::size_t at) {
    while (at < rest.size() && is_blank(rest[at])) ++at;
    return at;
  };
  const auto word_end = [&](std::size_t at) {
    while (at < rest.size() && !is_blank(rest[at])) ++at;
    return at;
  };
  const std::size_t start = skip_blanks(0);
  std::size_t end = word_end(start);
  for (;;) {
    const std::size_t sign = skip_blanks(end);
    const std::size_t sign_end = word_end(sign);
    if (sign_end != sign + 1 || (rest[sign] != '+' && rest[sign] != '-')) break;
    const std::size_t after = skip_blanks(sign_end);
    end = after < rest.size() ? word_end(after) : sign_end;
  }
  const std::string_view word = rest.substr(start, end - start);
  rest.remove_prefix(end);
  return word;
}

constexpr std::string_view kFactorWord = "factor";

// The polynomial after "factor" and its colon, or nothing for a line that
// does not start so. No polynomial starts with "f".
std::optional<std::string_view> factoring_polynomial(std::string_view line) {
  if (!line.starts_with(kFactorWord)) return std::nullopt;
  const std::string_view rest = trimmed(line.substr(kFactorWord.size()));
  if (!rest.starts_with(':')) return std::nullopt;
  return trimmed(rest.substr(1));
}

// As the factor command reads its polynomial, with its messages.
std::string read_factoring(std::string_view polynomial, Problem& problem) {
  problem.factoring = true;
  if (polynomial.empty()) return "no polynomial after \"factor:\"";
  problem.polynomial_text = polynomial;
  problem.polynomial = division::read_polynomial(polynomial);
  if (!problem.polynomial.error.empty()) return problem.polynomial.error;
  if (!problem.polynomial.exact_error.empty()) return problem.polynomial.exact_error;
  problem.coefficients = problem.polynomial.coefficients;
  problem.count = problem.polynomial.count;
  return division::why_not_factored(exact_coefficients(problem.polynomial));
}

}  // namespace

std::vector<exact::Rational> exact_coefficients(const division::PolynomialReading& polynomial) {
  std::vector<exact::Rational> coefficients;
  for (const exact::WrittenNumber& number : polynomial.written) coefficients.push_back(number.value);
  return coefficients;
}

std::string_view problem_text(std::string_view line) {
  const std::string_view text = trimmed(line);
  return text.starts_with('#') ? std::string_view() : text;
}

std::string read_problem(std::string_view line, Problem& problem, bool exact) {
  if (const auto polynomial = factoring_polynomial(line)) return read_factoring(*polynomial, problem);
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) return "no \":\" between the polynomial and its roots";
  const std::string_view polynomial = trimmed(line.substr(0, colon));
  if (polynomial.empty()) return "no polynomial before the \":\"";
  problem.polynomial_text = polynomial;
  problem.polynomial = division::read_polynomial(polynomial);
  if (!problem.polynomial.error.empty()) return problem.polynomial.error;
  if (exact && !problem.polynomial.exact_error.empty()) return problem.polynomial.exact_error;
  problem.coefficients = problem.polynomial.coefficients;
  problem.count = problem.polynomial.count;

  std::string_view rest = line.substr(colon + 1);
  for (int number = 1;; ++number) {
    const std::string_view word = next_divisor(rest);
    if (word.empty()) break;
    ProblemDivisor divisor{division::read_divisor(word, number), word};
    if (!divisor.reading.error.empty()) return divisor.reading.error;
    if (exact && !divisor.reading.exact_error.empty()) return divisor.reading.exact_error;
    if (divisor.reading.linear) {
      // Read without a mistake as a divisor, so as a polynomial too.
      const division::PolynomialReading written = division::read_polynomial(word);
      divisor.a = written.written[0].notation;
      divisor.c = written.written[1].notation;
    }
    problem.roots.push_back(divisor.reading.root);
    problem.divisors.push_back(std::move(divisor));
  }
  if (problem.divisors.empty()) return "no root given after the \":\"";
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
      read_problem(texts.substr(0, end), problem, false);
      if (!take(problem)) return false;
      texts.remove_prefix(end + 1);
    }
  }
  return true;
}

ProblemFile read_problem_file(std::string_view text, bool exact) {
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
    std::string error = read_problem(line, problem, exact);
    if (error.empty()) {
      file.problems.push_back(std::move(problem));
    } else {
      file.errors.push_back({number, std::move(error)});
    }
  }
  return file;
}

}  // namespace synthdiv::worksheet
