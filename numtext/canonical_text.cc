#include "numtext/canonical_text.h"

#include <cstring>

#include "numtext/digit_writing.h"
#include "numtext/real_bits.h"

namespace synthdiv::numtext {
namespace {

constexpr int kSignificantDigits = 15;
constexpr std::uint64_t kSmallest16Digits = kIntegerPowersOfTen[15];

enum class Form { kZero, kInteger, kPointInside, kPointFirst, kExponent };

Form form_of(const CanonicalDigits& d) {
  if (d.count == 0) return Form::kZero;
  const int p = d.exponent - d.count;
  if (p >= 0) return d.count + p <= kSignificantDigits ? Form::kInteger : Form::kExponent;
  if (-p > kSignificantDigits) return Form::kExponent;
  return d.count > -p ? Form::kPointInside : Form::kPointFirst;
}

int decimal_length(unsigned v) { return v < 10 ? 1 : v < 100 ? 2 : v < 1000 ? 3 : 4; }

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

CanonicalDigits canonical_digits(const DecimalForm& form) {
  if (form.digits == 0) return {0, 0, 1, false};
  // Second stage: the 18-digit form to 15 digits, the 16th digit deciding
  // (so ...4996 after the 15th rounds up: it already became ...500).
  std::uint64_t d = form.digits / 1000;
  int exponent = form.exponent;
  if ((form.digits / 100) % 10 >= 5 && ++d == kSmallest16Digits) {
    d = kIntegerPowersOfTen[14];  // 999…9 became 1000…0: one place more
    ++exponent;
  }
  // Trailing zeros (at most 14), widest steps first; constant divisors, so
  // each step is a multiplication.
  int count = kSignificantDigits;
  const auto drop_zeros = [&](std::uint64_t power, int zeros) {
    if (d % power == 0) {
      d /= power;
      count -= zeros;
    }
  };
  drop_zeros(100'000'000, 8);
  drop_zeros(10'000, 4);
  drop_zeros(100, 2);
  drop_zeros(10, 1);
  return {d, count, exponent, form.negative};
}

CanonicalLayout canonical_layout(const CanonicalDigits& d) {
  const int sign = d.negative ? 1 : 0;
  const int p = d.exponent - d.count;
  switch (form_of(d)) {
    case Form::kZero: return {1, -1, -1};
    case Form::kInteger: return {sign + d.count + p, -1, -1};
    case Form::kPointInside: return {sign + d.count + 1, sign + d.count + p, -1};
    case Form::kPointFirst: return {sign + 1 - p, sign, -1};
    case Form::kExponent: break;
  }
  const int letter = sign + (d.count > 1 ? d.count + 1 : 1);
  const int shown = d.exponent - 1;
  return {letter + 2 + decimal_length(static_cast<unsigned>(shown < 0 ? -shown : shown)),
          d.count > 1 ? sign + 1 : -1, letter};
}

std::size_t write_canonical_number_text(const DecimalForm& form, char* const out) {
  const CanonicalDigits d = canonical_digits(form);
  const int p = d.exponent - d.count;
  char* o = out;
  if (d.negative) *o++ = '-';
  switch (form_of(d)) {
    case Form::kZero:
      *o++ = '0';
      break;
    case Form::kInteger:
      write_fixed_digits(d.digits, d.count, o);
      o = write_zeros(o + d.count, p);
      break;
    case Form::kPointInside: {
      const std::uint64_t whole = d.digits / kIntegerPowersOfTen[-p];
      write_fixed_digits(whole, d.count + p, o);
      o += d.count + p;
      *o++ = '.';
      write_fixed_digits(d.digits - whole * kIntegerPowersOfTen[-p], -p, o);
      o += -p;
      break;
    }
    case Form::kPointFirst:
      *o++ = '.';
      o = write_zeros(o, -p - d.count);
      write_fixed_digits(d.digits, d.count, o);
      o += d.count;
      break;
    case Form::kExponent: {
      const std::uint64_t first = d.digits / kIntegerPowersOfTen[d.count - 1];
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
