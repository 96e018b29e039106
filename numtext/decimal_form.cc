#include "numtext/decimal_form.h"

#include "numtext/power_of_ten.h"
#include "numtext/real_bits.h"

namespace synthdiv::numtext {
namespace {

// y / 10 to nearest, ties to even: the same as rounding the real quotient,
// which is exact to 1/64 at this size and so never crosses a half.
std::uint64_t tenth_to_nearest_even(std::uint64_t y) {
  std::uint64_t q = y / 10;
  const std::uint64_t r = y % 10;
  if (r > 5 || (r == 5 && (q & 1u) != 0)) ++q;
  return q;
}

}  // namespace

DecimalForm decimal_form_18(const Real& x) {
  const RealBits bits = bits_of(x);
  const int biased = bits.biased_exponent();
  if (biased == 0) return {0, 1, false};

  const int e = biased - 16383;
  // floor(e · 0.301025390625): just below log10 2, so it is exact or one low
  // for e > 0 (y then has 19 digits) and exact or one high for very small
  // magnitudes (y then has 17).
  int k = (e * 19728) >> 16;
  const Real m = absolute_value(x);
  std::uint64_t y = nearest_whole_number(scale_by_power_of_ten(m, 17 - k));
  if (y < kSmallest18Digits) {
    --k;
    y = nearest_whole_number(scale_by_power_of_ten(m, 17 - k));
  }
  if (y >= kSmallest19Digits) {
    y = tenth_to_nearest_even(y);
    ++k;
  }
  return {y, k + 1, bits.sign()};
}

DecimalForm checked_decimal_form(const Real& value, FailingPlace place) {
  if (!is_finite_real(value)) throw FatalError{6, place};
  return decimal_form_18(value);
}

}  // namespace synthdiv::numtext
