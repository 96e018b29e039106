// Arbitrary bytes as a polynomial argument: the reader gives either the
// coefficients of a polynomial the tableau holds, all finite, or one error,
// never both; and a division of what it read can be told in steps.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "division/polynomial_reading.h"
#include "division/worked_steps.h"
#include "fuzz/fuzz_check.h"
#include "numtext/arithmetic_faults.h"
#include "numtext/real_bits.h"

using namespace synthdiv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The text up to the first NUL is the polynomial, the rest a root.
  const std::size_t split = bytes.find('\0');
  const std::string_view text = bytes.substr(0, split);
  const std::string_view root_text = split == std::string_view::npos ? "2" : bytes.substr(split + 1);

  const division::PolynomialReading polynomial = division::read_polynomial(text);
  FUZZ_CHECK(polynomial.error.empty() == (polynomial.count > 0));
  FUZZ_CHECK(polynomial.count <= division::kMaxCoefficients);
  for (int k = 0; k < polynomial.count; ++k) {
    FUZZ_CHECK(numtext::is_finite_real(polynomial.coefficients[static_cast<std::size_t>(k)]));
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
