/*
 * Turns the text of a divisor into its root, once as a real and once exactly. Text without an x
 * goes to the strict number reader; text with one goes to the polynomial reader and has to come
 * out as two coefficients, from which the root is worked out. Failures come back as messages in
 * the result, so a caller looks at error before using the numbers.
 */
#include "division/divisor_reading.h"

#include "division/quoted_text.h"
#include "numtext/arithmetic_faults.h"

namespace synthdiv::division {
namespace {

bool holds_x(std::string_view text) { return text.find_first_of("xX") != std::string_view::npos; }

}  // namespace

DivisorReading read_divisor(std::string_view text, int number) {
  DivisorReading divisor;
  const std::string where = std::string(holds_x(text) ? " (divisor " : " (root ") + std::to_string(number) + ")";
  if (!holds_x(text)) {
    const StrictNumber root = read_strict_number(text);
    if (!root.problem.empty()) {
      divisor.error = quoted(text) + " " + root.problem + where;
      return divisor;
    }
    divisor.root = root.value;
    divisor.exact_root = root.written.value;
    divisor.fraction = root.written.notation == exact::Notation::kFraction;
    // A failed exact reading does not stop the division in reals, so it is kept apart from error.
    if (!root.exact_error.empty()) divisor.exact_error = root.exact_error + where;
    return divisor;
  }
  const PolynomialReading polynomial = read_polynomial(text);
  if (!polynomial.error.empty()) {
    divisor.error = "the divisor " + quoted(text) + ": " + polynomial.error + where;
    return divisor;
  }
  // Both root computations below divide by the leading coefficient, so a zero one has to be turned
  // away first.
  if (polynomial.count != 2 || polynomial.written[0].value == 0) {
    divisor.error = quoted(text) + " is not linear: only divisors ax - b are divided synthetically" + where;
    return divisor;
  }
  divisor.linear = true;
  divisor.a = polynomial.coefficients[0];
  divisor.c = polynomial.coefficients[1];
  divisor.exact_a = polynomial.written[0].value;
  divisor.exact_c = polynomial.written[1].value;
  // For "2x - 1", a is 2 and c is -1, so the root is 1/2.
  divisor.exact_root = -divisor.exact_c / divisor.exact_a;
  divisor.fraction = polynomial.written[0].notation == exact::Notation::kFraction ||
                     polynomial.written[1].notation == exact::Notation::kFraction;
  if (!polynomial.exact_error.empty()) {
    divisor.exact_error = "the divisor " + quoted(text) + ": " + polynomial.exact_error + where;
  }
  // The fault record is local: a quotient out of range becomes this divisor's error and leaves no
  // code pending elsewhere.
  numtext::ArithmeticFaults faults;
  if (!numtext::assign_quotient(faults, divisor.root, -divisor.c, divisor.a)) {
    divisor.error = quoted(text) + " has a root out of range" + where;
  }
  return divisor;
}

}  // namespace synthdiv::division
