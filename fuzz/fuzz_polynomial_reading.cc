// Arbitrary bytes as a polynomial argument: the reader gives either the
// coefficients of a polynomial the tableau holds, all finite, or one error,
// never both; its exact coefficients stand beside the reals, and with
// brackets the reals are the ones nearest to them. The same text as a
// document would set it (minus signs, dots for times, superscript powers,
// no-break spaces, a byte-order mark) reads the same. A division of what it
// read can be told in steps.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "division/nearest_real.h"
#include "division/polynomial_reading.h"
#include "division/worked_steps.h"
#include "fuzz/fuzz_check.h"
#include "numtext/arithmetic_faults.h"
#include "numtext/real_bits.h"

using namespace synthdiv;

namespace {

bool same_real(const numtext::Real& a, const numtext::Real& b) {
  const numtext::RealBits x = numtext::bits_of(a);
  const numtext::RealBits y = numtext::bits_of(b);
  return x.significand == y.significand && x.sign_and_exponent == y.sign_and_exponent;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A plain ASCII text as a document would set it, every character that has
// a typeset form in it; the reader takes each back.
std::string as_typeset(std::string_view text) {
  static constexpr std::string_view kSuperscripts[] = {"\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
                                                       "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
  std::string typeset = "\xEF\xBB\xBF";
  bool alternate = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool minus_power = c == '^' && i + 2 < text.size() && text[i + 1] == '-' && is_digit(text[i + 2]);
    if (c == '^' && (minus_power || (i + 1 < text.size() && is_digit(text[i + 1])))) {
      if (minus_power) {
        typeset += "\u207B";
        ++i;
      }
      while (i + 1 < text.size() && is_digit(text[i + 1])) typeset += kSuperscripts[text[++i] - '0'];
      // A second power right after it would join the run: keep it plain.
      if (i + 1 < text.size() && text[i + 1] == '^') typeset += text[++i];
      continue;
    }
    alternate = !alternate;
    if (c == '-') {
      typeset += alternate ? "\u2212" : "\u2013";
    } else if (c == '*') {
      typeset += alternate ? "\u00B7" : "\u00D7";
    } else if (c == ' ') {
      typeset += "\u00A0";
    } else {
      typeset += c;
    }
  }
  return typeset;
}

bool plain_ascii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

void check_reading(std::string_view text, const division::PolynomialReading& polynomial) {
  FUZZ_CHECK(polynomial.error.empty() == (polynomial.count > 0));
  FUZZ_CHECK(polynomial.count <= division::kMaxCoefficients);
  FUZZ_CHECK(polynomial.error.find('\n') == std::string::npos);
  if (polynomial.count == 0) return;
  FUZZ_CHECK(polynomial.written.size() == static_cast<std::size_t>(polynomial.count));
  const bool brackets = text.find_first_of("()") != std::string_view::npos;
  // A list of coefficients reads each as one number both ways: where the
  // exact one is 0 the real is, and a real that is not 0 has its sign. (A
  // sum of terms may round away from 0 or to it.)
  const bool list = !brackets && text.find_first_of("xX") == std::string_view::npos;
  for (int k = 0; k < polynomial.count; ++k) {
    const numtext::Real& real = polynomial.coefficients[static_cast<std::size_t>(k)];
    const synthdiv::exact::Rational& exact = polynomial.written[static_cast<std::size_t>(k)].value;
    FUZZ_CHECK(numtext::is_finite_real(real));
    FUZZ_CHECK(exact.denominator() > 0);
    if (brackets) {
      const auto nearest = division::nearest_real(exact);
      FUZZ_CHECK(nearest && same_real(*nearest, real));
    }
    if (list && polynomial.exact_error.empty()) {
      FUZZ_CHECK(exact.sign() != 0 || real == 0);
      FUZZ_CHECK(real == 0 || (real < 0) == (exact.sign() < 0));
    }
  }
  // With brackets everything comes from the exact reading: it cannot fail alone.
  if (brackets) FUZZ_CHECK(polynomial.exact_error.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The text up to the first NUL is the polynomial, the rest a root.
  const std::size_t split = bytes.find('\0');
  const std::string_view text = bytes.substr(0, split);
  const std::string_view root_text = split == std::string_view::npos ? "2" : bytes.substr(split + 1);

  const division::PolynomialReading polynomial = division::read_polynomial(text);
  check_reading(text, polynomial);

  if (plain_ascii(text)) {
    const std::string typeset = as_typeset(text);
    const division::PolynomialReading again = division::read_polynomial(typeset);
    check_reading(typeset, again);
    FUZZ_CHECK(again.count == polynomial.count && again.exact_error == polynomial.exact_error);
    for (int k = 0; k < polynomial.count; ++k) {
      const auto at = static_cast<std::size_t>(k);
      FUZZ_CHECK(same_real(again.coefficients[at], polynomial.coefficients[at]));
      FUZZ_CHECK(again.written[at].value == polynomial.written[at].value &&
                 again.written[at].notation == polynomial.written[at].notation);
    }
  }

  const division::StrictNumber root = division::read_strict_number(root_text);
  FUZZ_CHECK(root.problem.empty() ? numtext::is_finite_real(root.value) : root.value == 0);
  if (polynomial.count > 0 && root.problem.empty()) {
    numtext::ArithmeticFaults faults;
    const division::Division done = division::divide(polynomial.coefficients, polynomial.count, root.value, faults);
    const std::string steps = division::worked_steps(done);
    FUZZ_CHECK(!steps.empty() && steps.back() == '\n');
  }
  return 0;
}
