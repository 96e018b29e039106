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
  // Adding half of the last kept place before cutting rounds on the next
  // digit alone: the ones after it make less than one of its units.
  constexpr std::uint64_t kCut = kIntegerPowersOfTen[18 - kSignificantDigits];
  SignificantDigits d{(form.digits + kCut / 2) / kCut, kSignificantDigits, form.exponent};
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
// when whole is n); returns the end. The digits on each side of the point
// are written apart, so nothing written is moved again.
char* write_digits(char* out, const SignificantDigits& d, int whole) {
  if (whole >= d.count) {
    write_fixed_digits(d.value, d.count, out);
    return out + d.count;
  }
  const int fraction = d.count - whole;
  const std::uint64_t scale = kIntegerPowersOfTen[fraction];
  write_fixed_digits(d.value / scale, whole, out);
  out[whole] = '.';
  write_fixed_digits(d.value % scale, fraction, out + whole + 1);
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
