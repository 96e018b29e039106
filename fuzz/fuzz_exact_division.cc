// Bytes as a polynomial and a divisor, divided exactly. Whatever they are,
// every column is the product of the root and the value before it plus the
// coefficient, and the division is an identity that holds at any x:
// P(x) = (x - r)Q(x) + R, and by ax - b, P(x) = (ax - b)(Q(x)/a) + R. Its
// texts are written in its notation (a decimal only where one ends).
//
// An even first byte: the rest is a polynomial's text, a NUL, then a
// divisor's ("2", "-1/3", "3x - 1"), read as the divide command reads them.
// An odd one: the numbers themselves, from the bytes, so that the division
// meets numbers no text reader would give it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "division/divisor_reading.h"
#include "division/exact_division.h"
#include "division/polynomial_reading.h"
#include "division/tableau_text.h"
#include "division/worked_steps.h"
#include "fuzz/fuzz_check.h"

using synthdiv::exact::Notation;
using synthdiv::exact::Rational;

namespace {

struct Problem {
  std::vector<Rational> coefficients;  // highest power first
  Rational a = 1;                      // the divisor ax - b
  Rational b = 0;
  bool linear = false;  // by ax - b as given, not by x - r
  Notation notation = Notation::kDecimal;
};

std::optional<Problem> from_texts(std::string_view bytes) {
  const std::size_t split = bytes.find('\0');
  if (split == std::string_view::npos) return std::nullopt;
  const auto polynomial = synthdiv::division::read_polynomial(bytes.substr(0, split));
  const auto divisor = synthdiv::division::read_divisor(bytes.substr(split + 1), 1);
  if (!polynomial.error.empty() || !polynomial.exact_error.empty()) return std::nullopt;
  if (!divisor.error.empty() || !divisor.exact_error.empty()) return std::nullopt;
  Problem problem;
  bool fraction = divisor.fraction;
  for (const auto& number : polynomial.written) {
    problem.coefficients.push_back(number.value);
    fraction = fraction || number.notation == Notation::kFraction;
  }
  problem.notation = fraction ? Notation::kFraction : Notation::kDecimal;
  problem.linear = divisor.linear;
  if (divisor.linear) {
    problem.a = divisor.exact_a;
    problem.b = -divisor.exact_c;
  } else {
    problem.b = divisor.exact_root;
  }
  return problem;
}

// Numbers n/d from the bytes: n a signed 32-bit whole number, d 1 to 256.
class ByteNumbers {
 public:
  explicit ByteNumbers(std::string_view bytes) : bytes_(bytes) {}
  std::uint8_t byte() { return at_ < bytes_.size() ? static_cast<std::uint8_t>(bytes_[at_++]) : 0; }
  Rational number() {
    std::uint32_t bits = 0;
    for (int k = 0; k < 4; ++k) bits = bits << 8 | byte();
    return Rational(static_cast<std::int32_t>(bits)) / Rational(1 + byte());
  }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

Problem from_bytes(std::string_view bytes) {
  ByteNumbers numbers(bytes);
  Problem problem;
  const int count = 1 + numbers.byte() % 8;
  const std::uint8_t shape = numbers.byte();
  for (int k = 0; k < count; ++k) problem.coefficients.push_back(numbers.number());
  problem.a = numbers.number();
  problem.b = numbers.number();
  problem.linear = (shape & 1) != 0 && problem.a != 0;
  if (!problem.linear) problem.a = 1;
  problem.notation = (shape & 2) != 0 ? Notation::kFraction : Notation::kDecimal;
  return problem;
}

// p(x) of coefficients highest power first.
Rational value_at(const std::vector<Rational>& coefficients, const Rational& x) {
  Rational value = 0;
  for (const Rational& c : coefficients) value = value * x + c;
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::optional<Problem> given = (data[0] & 1) == 0 ? from_texts(bytes) : from_bytes(bytes);
  if (!given) return 0;
  const Problem& problem = *given;

  const auto division = problem.linear
                            ? synthdiv::division::divide_exactly(problem.coefficients, problem.a, problem.b, problem.notation)
                            : synthdiv::division::divide_exactly(problem.coefficients, problem.b, problem.notation);
  const std::size_t n = problem.coefficients.size();
  FUZZ_CHECK(division.coefficients == problem.coefficients);
  FUZZ_CHECK(division.products.size() == n && division.values.size() == n);
  FUZZ_CHECK(division.root * problem.a == problem.b);
  FUZZ_CHECK(division.constant == problem.b);
  for (std::size_t k = 0; k < n; ++k) {
    FUZZ_CHECK(division.products[k] == (k == 0 ? Rational(0) : division.root * division.values[k - 1]));
    FUZZ_CHECK(division.values[k] == division.products[k] + problem.coefficients[k]);
  }

  const std::vector<Rational> quotient(division.values.begin(), division.values.end() - 1);
  const Rational& remainder = division.values.back();
  const bool scaled = problem.linear && problem.a != 1;
  FUZZ_CHECK(division.scale.has_value() == scaled);
  if (scaled) {
    FUZZ_CHECK(*division.scale == problem.a && division.scaled.size() == quotient.size());
    for (std::size_t k = 0; k < quotient.size(); ++k) FUZZ_CHECK(division.scaled[k] * problem.a == quotient[k]);
  } else {
    FUZZ_CHECK(division.scaled.empty());
  }
  for (const Rational& x : {Rational(0), Rational(1), Rational(-2), Rational(1) / Rational(3), division.root}) {
    const Rational p = value_at(problem.coefficients, x);
    FUZZ_CHECK(p == (x - division.root) * value_at(quotient, x) + remainder);
    if (scaled) FUZZ_CHECK(p == (problem.a * x - problem.b) * value_at(division.scaled, x) + remainder);
  }
  FUZZ_CHECK(value_at(problem.coefficients, division.root) == remainder);

  // Given as fractions, the division is written in them; in decimals it
  // stays so while every number ends (writing one that does not would stop
  // the program).
  if (problem.notation == Notation::kFraction) FUZZ_CHECK(division.notation == Notation::kFraction);
  const auto texts = synthdiv::division::division_texts(division);
  FUZZ_CHECK(texts.values.size() == n);
  const std::string tableau = synthdiv::division::tableau_text(texts);
  const std::string steps = synthdiv::division::worked_steps(texts);
  FUZZ_CHECK(!tableau.empty() && !steps.empty() && steps.back() == '\n');
  return 0;
}
