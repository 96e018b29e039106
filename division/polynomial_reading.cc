#include "division/polynomial_reading.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "division/bracket_reading.h"
#include "division/plain_text.h"
#include "division/polynomial_syntax.h"
#include "numtext/arithmetic_faults.h"

namespace synthdiv::division {
namespace {

// ----- The coefficients form: "1 -6 11 -6", "1,-6,11,-6"

// Coefficients stand apart by blanks, with at most one comma between two.
PolynomialReading read_coefficient_list(const PlainText& plain) {
  const std::string_view text = plain.text();
  PolynomialReading result;
  std::vector<numtext::Real> values;
  std::size_t i = 0;
  for (;;) {
    int commas = 0;
    for (; i < text.size() && (is_blank(text[i]) || text[i] == ','); ++i) commas += text[i] == ',';
    const bool first = values.empty();
    const bool last = i >= text.size();
    if (commas > 1 || (commas == 1 && (first || last))) {
      result.error = quoted_part(plain, 0, text.size()) + " has an empty coefficient (coefficient " +
                     std::to_string(values.size() + 1) + " of the polynomial)";
      return result;
    }
    if (last) break;
    const std::size_t start = i;
    while (i < text.size() && !is_blank(text[i]) && text[i] != ',') ++i;
    const StrictNumber number = read_strict_number(text.substr(start, i - start));
    if (!number.problem.empty()) {
      result.error = quoted_part(plain, start, i) + " " + number.problem + " (coefficient " +
                     std::to_string(values.size() + 1) + " of the polynomial)";
      return result;
    }
    values.push_back(number.value);
    result.written.push_back(number.written);
    if (result.exact_error.empty() && !number.exact_error.empty()) {
      result.exact_error = number.exact_error + " (coefficient " + std::to_string(values.size()) + " of the polynomial)";
    }
  }
  if (values.empty()) {
    result.error = "the polynomial is empty";
    return result;
  }
  const int count = static_cast<int>(values.size());
  if (count > kMaxCoefficients) {
    result.error = degree_error(std::to_string(count - 1));
    return result;
  }
  std::copy(values.begin(), values.end(), result.coefficients.begin());
  result.count = count;
  return result;
}

// ----- The form in x: "x^3 - 6x^2 + 11x - 6"

// Where the term that holds text[i] ends: at the next + or - that joins
// terms.
std::size_t term_end(std::string_view text, std::size_t i) {
  while (i < text.size() && !joins_terms(text, i)) ++i;
  return i;
}

struct Term {
  numtext::Real coefficient = 1;
  exact::WrittenNumber written{1, exact::Notation::kDecimal, ""};
  std::string exact_error;
  long long power = 0;
  std::string_view power_text;  // as written, for a message
};

class TermReader {
 public:
  explicit TermReader(const PlainText& plain) : plain_(plain), text_(plain.text()) {}

  // Every term, added into the coefficients; the error otherwise.
  PolynomialReading read() {
    PolynomialReading result;
    std::array<std::optional<numtext::Real>, kMaxCoefficients> by_power{};
    std::array<exact::WrittenNumber, kMaxCoefficients> written_by_power{};
    long long degree = -1;
    for (int number = 1;; ++number) {
      skip_blanks();
      if (at_end()) break;
      Term term;
      if (!read_term(number, term, result.error)) return result;
      if (term.power > kHighestDegree) {
        result.error = degree_error(term.power_text);
        return result;
      }
      degree = std::max(degree, term.power);
      // Like terms add exactly too; a sum is a fraction once any part was.
      exact::WrittenNumber& written = written_by_power[static_cast<std::size_t>(term.power)];
      written.value += term.written.value;
      if (term.written.notation == exact::Notation::kFraction) written.notation = exact::Notation::kFraction;
      if (result.exact_error.empty() && !term.exact_error.empty()) {
        result.exact_error = term.exact_error + " (term " + std::to_string(number) + " of the polynomial)";
      }
      auto& sum = by_power[static_cast<std::size_t>(term.power)];
      if (!sum) {
        sum = term.coefficient;
      } else if (numtext::ArithmeticFaults faults; !numtext::assign_sum(faults, *sum, *sum, term.coefficient)) {
        // An infinity must never reach the tableau.
        result.error = like_terms(term.power) + " add up to a number out of range";
        return result;
      }
    }
    if (degree < 0) {
      result.error = "the polynomial is empty";
      return result;
    }
    result.count = static_cast<int>(degree) + 1;
    for (long long power = degree; power >= 0; --power) {
      const auto& sum = by_power[static_cast<std::size_t>(power)];
      result.coefficients[static_cast<std::size_t>(degree - power)] = sum ? *sum : 0;
      result.written.push_back(written_by_power[static_cast<std::size_t>(power)]);
    }
    return result;
  }

 private:
  bool at_end() const { return i_ >= text_.size(); }
  char peek() const { return at_end() ? '\0' : text_[i_]; }
  void skip_blanks() {
    while (!at_end() && is_blank(text_[i_])) ++i_;
  }

  // The text of the term from `start`, for a message; its own first
  // character may be a sign.
  std::string term_text(std::size_t start) const { return quoted_part(plain_, start, term_end(text_, start + 1)); }

  bool fail(std::string& error, std::string what, int number) const {
    error = std::move(what) + " (term " + std::to_string(number) + " of the polynomial)";
    return false;
  }

  // One term with its sign: [+|-] [number] [[*] x [^ power]].
  bool read_term(int number, Term& term, std::string& error) {
    bool negative = false;
    if (is_sign(peek())) {
      const char sign = peek();
      negative = sign == '-';
      ++i_;
      skip_blanks();
      if (at_end()) return fail(error, "nothing follows the last \"" + std::string(1, sign) + "\"", number);
    }
    const std::size_t start = i_;

    bool has_number = false;
    if (starts_number(peek())) {
      const auto value = read_number_or_fraction(text_, i_);
      if (!value) return fail(error, term_text(start) + " is not a number", number);
      if (!value->problem.empty()) return fail(error, term_text(start) + " " + value->problem, number);
      term.coefficient = value->value;
      term.written = value->written;
      term.exact_error = value->exact_error;
      has_number = true;
      skip_blanks();
    }
    bool star = false;
    if (has_number && peek() == '*') {
      star = true;
      ++i_;
      skip_blanks();
    }
    if (is_x(peek())) {
      ++i_;
      term.power = 1;
      term.power_text = "1";
      skip_blanks();
      if (peek() == '^') {
        ++i_;
        skip_blanks();
        if (!read_power(term)) {
          return fail(error, term_text(start) + " has no whole power of x after \"^\"", number);
        }
      }
    } else if (!has_number || star) {
      return fail(error, term_text(start) + " is not a number", number);
    }
    skip_blanks();
    if (!at_end() && !is_sign(peek())) {
      // Something is left where the term should end. After a blank, a number
      // or an x is the next term without its sign; otherwise it spoils this
      // term: its number, when no x came yet.
      if (is_blank(text_[i_ - 1]) && (starts_number(peek()) || is_x(peek()))) {
        return fail(error, term_text(i_) + " has no + or - before it", number + 1);
      }
      const bool in_number = term.power == 0;
      return fail(error, term_text(start) + (in_number ? " is not a number" : " is not a term in x"), number);
    }
    if (negative) {
      term.coefficient = -term.coefficient;
      term.written.value = -term.written.value;
    }
    return true;
  }

  // Decimal digits only; a huge power saturates, to be told as a degree.
  bool read_power(Term& term) {
    if (!is_digit(peek())) return false;
    const std::size_t start = i_;
    term.power = 0;
    for (; is_digit(peek()); ++i_) term.power = std::min(term.power * 10 + (text_[i_] - '0'), 1'000'000'000LL);
    // As written but for zeros in front, which say nothing.
    std::size_t first = start;
    while (first + 1 < i_ && text_[first] == '0') ++first;
    term.power_text = text_.substr(first, i_ - first);
    return true;
  }

  const PlainText& plain_;
  std::string_view text_;
  std::size_t i_ = 0;
};

}  // namespace

PolynomialReading read_polynomial(std::string_view text) {
  const PlainText plain(text);
  const std::string_view typed = plain.text();
  if (typed.find_first_of("()") != std::string_view::npos) return read_bracketed_polynomial(plain);
  if (typed.find_first_of("xX") != std::string_view::npos) return TermReader(plain).read();
  return read_coefficient_list(plain);
}

}  // namespace synthdiv::division
