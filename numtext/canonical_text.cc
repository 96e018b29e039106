#include "numtext/canonical_text.h"

#include <cstring>

#include "console/fatal_error.h"
#include "numtext/digit_writing.h"
#include "numtext/real_bits.h"

namespace synthdiv::numtext {
namespace {

constexpr int kSignificantDigits = 15;

char* write_zeros(char* out, int count) {
  std::memset(out, '0', static_cast<std::size_t>(count));
  return out + count;
}

char* write_chars(char* out, const char* from, int count) {
  std::memcpy(out, from, static_cast<std::size_t>(count));
  return out + count;
}

}  // namespace

DecimalForm checked_decimal_form(const Real& value, FailingPlace place) {
  if (!is_finite_real(value)) throw FatalError{6, place};
  return decimal_form_18(value);
}

std::size_t write_canonical_number_text(const DecimalForm& form, char* const out) {
  if (form.digits == 0) {
    out[0] = '0';
    return 1;
  }
  // Second stage: the 18-digit form to 15 digits, the 16th digit deciding
  // (so ...4996 after the 15th rounds up: it already became ...500).
  char digits[kSignificantDigits];
  std::memcpy(digits, form.digit_chars, kSignificantDigits);
  int exponent = form.exponent;
  if (form.digit_chars[kSignificantDigits] >= '5') {
    int i = kSignificantDigits - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      digits[0] = '1';  // 999…9 became 1000…0: one decimal place more
      ++exponent;
    }
  }
  int n = kSignificantDigits;
  while (digits[n - 1] == '0') --n;  // d1 is never 0
  const int p = exponent - n;          // |x| = D × 10^p

  char* o = out;
  if (form.negative) *o++ = '-';
  if (p >= 0 && n + p <= kSignificantDigits) {
    o = write_chars(o, digits, n);
    o = write_zeros(o, p);
  } else if (p < 0 && -p <= kSignificantDigits) {
    if (n > -p) {
      o = write_chars(o, digits, n + p);
      *o++ = '.';
      o = write_chars(o, digits + n + p, -p);
    } else {
      *o++ = '.';
      o = write_zeros(o, -p - n);
      o = write_chars(o, digits, n);
    }
  } else {
    *o++ = digits[0];
    if (n > 1) {
      *o++ = '.';
      o = write_chars(o, digits + 1, n - 1);
    }
    const int shown = exponent - 1;
    *o++ = 'E';
    *o++ = shown < 0 ? '-' : '+';
    o += write_decimal(static_cast<std::uint64_t>(shown < 0 ? -shown : shown), o);
  }
  return static_cast<std::size_t>(o - out);
}

std::string canonical_number_text(const Real& value) {
  const DecimalForm form = checked_decimal_form(value, FailingPlace::kCanonicalNumberText);
  char text[kLongestCanonicalText];
  return std::string(text, write_canonical_number_text(form, text));
}

}  // namespace synthdiv::numtext
