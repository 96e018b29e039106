#include "division/bracket_reading.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "division/nearest_real.h"
#include "division/polynomial_product.h"
#include "division/polynomial_syntax.h"
#include "numtext/number_reading.h"

namespace synthdiv::division {
namespace {

// Deep enough for anything a person writes; the reader recurses by it.
constexpr int kDeepest = 16;

// A power read from its digits: its value held at a bound far past any
// degree but with its parity, all that matters of it for a base of -1.
constexpr std::uint64_t kLargestPowerRead = 1'000'000'000;

// digits × factor, in decimal, for a degree of any size.
std::string times(std::string_view digits, int factor) {
  std::string product(digits.size(), '0');
  int carry = 0;
  for (std::size_t k = digits.size(); k-- > 0;) {
    const int digit = (digits[k] - '0') * factor + carry;
    product[k] = static_cast<char>('0' + digit % 10);
    carry = digit / 10;
  }
  return carry == 0 ? product : std::to_string(carry) + product;
}

class BracketReader {
 public:
  explicit BracketReader(const PlainText& plain) : plain_(plain), text_(plain.text()) {}

  PolynomialReading read() {
    PolynomialReading result;
    ExactPolynomial polynomial;
    if (!read_sum(0, kTopLevel, polynomial)) {
      result.error = error_;
      return result;
    }
    const std::size_t count = polynomial.size();
    for (std::size_t k = 0; k < count; ++k) {
      const std::size_t power = count - 1 - k;
      const std::optional<numtext::Real> real = nearest_real(polynomial[power].value);
      if (!real) {
        // An infinity must never reach the tableau.
        PolynomialReading refused;
        refused.error = like_terms(static_cast<long long>(power)) + " add up to a number out of range";
        return refused;
      }
      result.coefficients[k] = *real;
      result.written.push_back(polynomial[power]);
    }
    result.count = static_cast<int>(count);
    return result;
  }

 private:
  static constexpr std::size_t kTopLevel = std::string_view::npos;

  bool at_end() const { return i_ >= text_.size(); }
  char at(std::size_t i) const { return i < text_.size() ? text_[i] : '\0'; }
  char peek() const { return at(i_); }
  void skip_blanks() {
    while (!at_end() && is_blank(text_[i_])) ++i_;
  }

  // Where the piece of text that holds text[from] ends, for a message: at a
  // bracket or a + or - that joins terms. A sign at `from` is its own.
  std::size_t piece_end(std::size_t from) const {
    std::size_t i = from;
    if (is_sign(at(i))) ++i;
    while (i < text_.size() && text_[i] != '(' && text_[i] != ')' && !joins_terms(text_, i)) ++i;
    return i;
  }
  // One past the x or the bracket group (to its ")", or to the end) at i.
  std::size_t group_end(std::size_t i) const {
    if (at(i) != '(') return std::min(i + 1, text_.size());
    for (int depth = 0; i < text_.size(); ++i) {
      depth += text_[i] == '(' ? 1 : text_[i] == ')' ? -1 : 0;
      if (depth == 0) return i + 1;
    }
    return i;
  }
  std::string quote(std::size_t begin, std::size_t end) const { return quoted_part(plain_, begin, end); }

  // Every error but the degree's says in which term of the whole it stands
  // (a ")" before any term stands in the first).
  bool fail(std::string what) {
    error_ = std::move(what) + " (term " + std::to_string(std::max(term_, 1)) + " of the polynomial)";
    return false;
  }
  bool fail_degree(const std::string& degree) {
    error_ = degree_error(degree);
    return false;
  }
  // Where working out failed: a number grew too long, or the whole took
  // too much.
  bool fail_too_long(std::size_t start) {
    if (work_.spent()) {
      return fail(quote(0, text_.size()) + ": too much to work out exactly; smaller numbers or fewer terms would do");
    }
    return fail(quote(start, i_) + ": worked out exactly it has more than " + std::to_string(exact::kMostDigits) +
                " digits");
  }

  // Terms joined by + or -, up to the bracket that closes the one at
  // `open`, or to the end of the text at the top.
  bool read_sum(int depth, std::size_t open, ExactPolynomial& sum) {
    const std::size_t start = i_;
    sum.clear();
    for (bool first = true;; first = false) {
      skip_blanks();
      if (at_end()) {
        if (open != kTopLevel) return fail(quote(open, i_) + ": a bracket is not closed");
        if (first) {
          error_ = "the polynomial is empty";
          return false;
        }
        return true;
      }
      if (peek() == ')') {
        if (open == kTopLevel) return fail("\")\": a bracket closes that was not opened");
        if (first) return fail(quote(open, i_ + 1) + ": nothing is between the brackets");
        ++i_;
        return true;
      }
      if (depth == 0) ++term_;
      // A term reads up to a sign, a ")" or the end, so from the second on
      // a sign stands here.
      bool negative = false;
      if (is_sign(peek())) {
        const char sign = peek();
        negative = sign == '-';
        ++i_;
        skip_blanks();
        const std::string what = "\"" + std::string(1, sign) + "\"";
        if (at_end()) return fail("nothing follows the last " + what);
        if (peek() == ')') {
          if (open == kTopLevel) return fail("\")\": a bracket closes that was not opened");
          return fail(quote(open, i_ + 1) + ": nothing follows the " + what);
        }
      }
      ExactPolynomial product;
      if (!read_product(depth, product)) return false;
      std::optional<ExactPolynomial> total = sum_of(sum, product, negative, work_);
      if (!total) return fail_too_long(start);
      sum = std::move(*total);
    }
  }

  // Factors side by side or with "*" between them; a number only first or
  // after a "*", as "x3" and "(x + 1)2" say nothing clear.
  bool read_product(int depth, ExactPolynomial& product) {
    const std::size_t start = i_;
    for (bool first = true;; first = false) {
      const std::size_t factor_start = i_;
      ExactPolynomial factor;
      bool is_number = false;
      if (!read_factor(depth, factor, is_number)) return false;
      if (first) {
        product = std::move(factor);
      } else {
        const std::size_t degree = product.size() + factor.size() - 2;
        if (degree > kHighestDegree) return fail_degree(std::to_string(degree));
        std::optional<ExactPolynomial> next = product_of(product, factor, work_);
        if (!next) return fail_too_long(start);
        product = std::move(*next);
      }

      // What follows a factor: the end of the term, a "*", another factor.
      const std::size_t end = i_;
      skip_blanks();
      const bool blank = i_ > end;
      const char c = peek();
      if (at_end() || is_sign(c) || c == ')') return true;
      if (c == '*') {
        ++i_;
        skip_blanks();
        if (at_end()) return fail("nothing follows the last \"*\"");
        if (peek() == ')') return fail(quote(factor_start, i_) + ": a factor is missing after \"*\"");
        continue;
      }
      if (is_x(c) || c == '(') continue;
      const std::string piece = quote(factor_start, piece_end(i_));
      if (is_number && !blank) return fail(piece + " is not a number");
      if (starts_number(c)) {
        if (blank) return fail(quote(i_, piece_end(i_)) + " has no + or - before it");
        return fail(piece + ": a number goes in front of what it multiplies");
      }
      if (c == '/' && !blank) {
        if (is_x(at(i_ + 1)) || at(i_ + 1) == '(') {
          return fail(quote(factor_start, group_end(i_ + 1)) + ": dividing by x or by a bracket is not a polynomial");
        }
        return fail(piece + ": a fraction goes in front, as in 1/2(x + 1)");
      }
      if (c == '^') return fail(piece + ": a power of a power needs brackets");
      if (blank) return fail(quote(i_, piece_end(i_)) + " is not a number, x or a bracket");
      return fail(piece + " is not a term in x");
    }
  }

  // A number, x or a bracket, then x and a bracket may take a power.
  bool read_factor(int depth, ExactPolynomial& factor, bool& is_number) {
    const std::size_t start = i_;
    const char c = peek();
    if (c == '(') {
      if (depth + 1 > kDeepest) {
        return fail(quote(i_, text_.size()) + ": brackets nest more than " + std::to_string(kDeepest) + " deep");
      }
      const std::size_t open = i_++;
      if (!read_sum(depth + 1, open, factor)) return false;
    } else if (is_x(c)) {
      ++i_;
      factor = polynomial_x();
    } else if (starts_number(c)) {
      if (!read_number(factor)) return false;
      is_number = true;
    } else {
      return fail(quote(i_, piece_end(i_)) + " is not a number, x or a bracket");
    }

    const std::size_t end = i_;
    skip_blanks();
    if (peek() != '^') {
      i_ = end;
      return true;
    }
    if (is_number) return fail(quote(start, piece_end(i_)) + ": only x and brackets take a power");
    ++i_;
    skip_blanks();
    if (peek() == '-' && is_digit(at(i_ + 1))) {
      for (++i_; is_digit(peek());) ++i_;
      return fail(quote(start, i_) + ": negative powers are not polynomials");
    }
    if (!is_digit(peek())) return fail(quote(start, piece_end(i_)) + " has no whole power after \"^\"");
    const std::size_t digits_start = i_;
    std::uint64_t power = 0;
    for (; is_digit(peek()); ++i_) {
      power = std::min(power * 10 + static_cast<std::uint64_t>(peek() - '0'), kLargestPowerRead);
    }
    if (power == kLargestPowerRead) power += static_cast<std::uint64_t>(text_[i_ - 1] - '0') % 2;
    if (peek() == '.' || peek() == '/') return fail(quote(start, piece_end(i_)) + ": a power is a whole number");

    // The degree is held to the screen before the power is worked out.
    const std::size_t base_degree = factor.size() - 1;
    if (base_degree > 0 && power > kHighestDegree / base_degree) {
      std::size_t first = digits_start;
      while (first + 1 < i_ && text_[first] == '0') ++first;
      return fail_degree(times(text_.substr(first, i_ - first), static_cast<int>(base_degree)));
    }
    std::optional<ExactPolynomial> result = power_of(factor, power, work_);
    if (!result) return fail_too_long(start);
    factor = std::move(*result);
    return true;
  }

  // A number or fraction, read as everywhere; here the exact reading is
  // the one the reals come from, so its failure is the reading's.
  bool read_number(ExactPolynomial& factor) {
    const std::size_t start = i_;
    const std::optional<StrictNumber> number = read_number_or_fraction(text_, i_);
    if (!number) {
      const std::size_t slash = start + numtext::read_number(text_.substr(start)).end;
      if (at(slash) == '/' && (is_x(at(slash + 1)) || at(slash + 1) == '(')) {
        return fail(quote(start, group_end(slash + 1)) + ": dividing by x or by a bracket is not a polynomial");
      }
      return fail(quote(start, piece_end(start)) + " is not a number");
    }
    if (!number->problem.empty()) return fail(quote(start, i_) + " " + number->problem);
    if (!number->exact_error.empty()) return fail(number->exact_error);
    factor = constant_polynomial(number->written);
    return true;
  }

  const PlainText& plain_;
  std::string_view text_;
  std::size_t i_ = 0;
  int term_ = 0;
  std::string error_;
  ExactWork work_;
};

}  // namespace

PolynomialReading read_bracketed_polynomial(const PlainText& plain) { return BracketReader(plain).read(); }

}  // namespace synthdiv::division
