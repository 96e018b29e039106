#include "numtext/canonical_text.h"

#include <algorithm>
#include <cstdint>

#include "numtext/decimal_form.h"
#include "numtext/digit_writing.h"

namespace synthdiv::numtext {
namespace {

// |x| = 0.d1…dn × 10^exponent: `value` holds d1…dn, no trailing zero.
struct SignificantDigits {
  std::uint64_t value;
  int count;
  int exponent;
};

// Takes off k trailing zeros when there are that many.
template <int k>
void drop_zeros(SignificantDigits& d) {
  constexpr std::uint64_t kPower = kIntegerPowersOfTen[k];
  if (d.value % kPower == 0) {
    d.value /= kPower;
    d.count -= k;
  }
}

// The 18-digit form taken to kSignificantDigits digits: the next digit
// decides, halves away from zero, so ...4996 after the last kept digit
// rounds up (it is ...500 in the 18-digit form); then the trailing zeros go.
SignificantDigits significant_digits(const DecimalForm& form) {
  const std::uint64_t with_next = form.digits / kIntegerPowersOfTen[18 - kSignificantDigits - 1];
  SignificantDigits d{with_next / 10, kSignificantDigits, form.exponent};
  if (with_next % 10 >= 5) ++d.value;
  if (d.value == kIntegerPowersOfTen[kSignificantDigits]) {
    d.value = kIntegerPowersOfTen[kSignificantDigits - 1];  // 999…9 became 1000…0: one place more
    ++d.exponent;
  }
  // At most kSignificantDigits - 1 trailing zeros: steps of 8, 4, 2 and 1
  // take off any count up to 15.
  static_assert(kSignificantDigits <= 16, "more digits need a step of 16 zeros too");
  drop_zeros<8>(d);
  drop_zeros<4>(d);
  drop_zeros<2>(d);
  drop_zeros<1>(d);
  return d;
}

// The digits d1…dn, with the point after the first `whole` of them (none
// when whole is n); returns the end.
char* write_digits(char* out, const SignificantDigits& d, int whole) {
  write_fixed_digits(d.value, d.count, out);
  if (whole >= d.count) return out + d.count;
  std::copy_backward(out + whole, out + d.count, out + d.count + 1);
  out[whole] = '.';
  return out + d.count + 1;
}

// The first layout that fits, written to out; returns the end.
char* write_layout(char* out, const SignificantDigits& d) {
  const int p = d.exponent - d.count;  // |x| = d1…dn × 10^p
  if (p >= 0 && d.exponent <= kSignificantDigits) {  // integer form
    return write_zeros(write_digits(out, d, d.count), p);
  }
  if (p < 0 && -p <= kSignificantDigits) {  // point form
    if (d.exponent > 0) return write_digits(out, d, d.exponent);
    *out++ = '.';
    return write_digits(write_zeros(out, -d.exponent), d, d.count);
  }
  out = write_digits(out, d, 1);  // exponent form
  const int shown = d.exponent - 1;
  *out++ = 'E';
  *out++ = shown < 0 ? '-' : '+';
  return out + write_decimal(static_cast<std::uint64_t>(shown < 0 ? -shown : shown), out);
}

}  // namespace

std::size_t write_canonical_number_text(const DecimalForm& form, char (&text)[kLongestCanonicalText]) {
  char* out = text;
  if (form.digits == 0) {  // zero of either sign and the denormals
    *out++ = '0';
  } else {
    if (form.negative) *out++ = '-';
    out = write_layout(out, significant_digits(form));
  }
  return static_cast<std::size_t>(out - text);
}

std::string canonical_number_text(const Real& value) {
  char text[kLongestCanonicalText];
  const DecimalForm form = checked_decimal_form(value, FailingPlace::kCanonicalNumberText);
  return std::string(text, write_canonical_number_text(form, text));
}

}  // namespace synthdiv::numtext
