#include "numtext/canonical_text.h"

#include <cstring>

#include "numtext/canonical_digits.h"
#include "numtext/digit_writing.h"
#include "numtext/power_of_ten_division.h"
#include "numtext/real_bits.h"

namespace synthdiv::numtext {
namespace {

// Zeros in one block; the buffer has the room (kCanonicalTextBuffer).
char* write_zeros(char* out, int count) {
  std::memset(out, '0', 16);
  return out + count;
}

}  // namespace

DecimalForm checked_decimal_form(const Real& value, FailingPlace place) {
  if (!is_finite_real(value)) throw FatalError{6, place};
  return decimal_form_18(value);
}

std::size_t write_canonical_number_text(const DecimalForm& form, char* const out) {
  const CanonicalDigits d = canonical_digits(form);
  const int p = d.exponent - d.count;
  char* o = out;
  if (d.negative) *o++ = '-';
  switch (canonical_form(d)) {
    case CanonicalForm::kZero:
      *o++ = '0';
      break;
    case CanonicalForm::kInteger:
      write_fixed_digits(d.digits, d.count, o);
      o = write_zeros(o + d.count, p);
      break;
    case CanonicalForm::kPointInside: {
      const std::uint64_t whole = divide_by_power_of_ten(d.digits, -p);
      write_fixed_digits(whole, d.exponent, o);
      o += d.exponent;
      *o++ = '.';
      write_fixed_digits(d.digits - whole * kIntegerPowersOfTen[-p], -p, o);
      o += -p;
      break;
    }
    case CanonicalForm::kPointFirst:
      *o++ = '.';
      o = write_zeros(o, -d.exponent);
      write_fixed_digits(d.digits, d.count, o);
      o += d.count;
      break;
    case CanonicalForm::kExponent: {
      const std::uint64_t first = divide_by_power_of_ten(d.digits, d.count - 1);
      *o++ = static_cast<char>('0' + first);
      if (d.count > 1) {
        *o++ = '.';
        write_fixed_digits(d.digits - first * kIntegerPowersOfTen[d.count - 1], d.count - 1, o);
        o += d.count - 1;
      }
      const int shown = d.exponent - 1;
      *o++ = 'E';
      *o++ = shown < 0 ? '-' : '+';
      o += write_decimal(static_cast<std::uint64_t>(shown < 0 ? -shown : shown), o);
      break;
    }
  }
  return static_cast<std::size_t>(o - out);
}

std::string canonical_number_text(const Real& value) {
  const DecimalForm form = checked_decimal_form(value, FailingPlace::kCanonicalNumberText);
  char text[kCanonicalTextBuffer];
  return std::string(text, write_canonical_number_text(form, text));
}

}  // namespace synthdiv::numtext
