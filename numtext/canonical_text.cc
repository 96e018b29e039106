#include "numtext/canonical_text.h"

#include <cstdint>
#include <cstring>

#include "numtext/digit_writing.h"

namespace synthdiv::numtext {
namespace {

constexpr int kSignificantDigits = 15;

// |x| = value × 10^(exponent − count): `value` has `count` digits and no
// trailing zero.
struct SignificantDigits {
  std::uint64_t value;
  int count;
  int exponent;
};

// Drops k trailing zeros when there are that many.
template <int k>
void drop_zeros(SignificantDigits& d) {
  constexpr std::uint64_t kPower = kIntegerPowersOfTen[k];
  if (d.value % kPower == 0) {
    d.value /= kPower;
    d.count -= k;
  }
}

// The 18-digit form taken to 15 digits: the 16th digit decides, halves away
// from zero, so ...4996 after the 15th rounds up (it is ...500 in the
// 18-digit form); then the trailing zeros go.
SignificantDigits significant_digits(const DecimalForm& form) {
  SignificantDigits d{form.digits / 1000, kSignificantDigits, form.exponent};
  if ((form.digits / 100) % 10 >= 5) ++d.value;
  if (d.value == kIntegerPowersOfTen[kSignificantDigits]) {
    d.value = kIntegerPowersOfTen[kSignificantDigits - 1];  // 999…9 became 1000…0: one place more
    ++d.exponent;
  }
  drop_zeros<8>(d);  // at most 14 zeros: 8 + 4 + 2
  drop_zeros<4>(d);
  drop_zeros<2>(d);
  drop_zeros<1>(d);
  return d;
}

// Up to 16 zeros as one block the compiler writes inline (the writer's
// buffer has the room): a call per run cost the text a quarter of its speed.
char* write_zeros(char* out, int count) {
  std::memset(out, '0', 16);
  return out + count;
}

}  // namespace

// Every form is: sign, the first `whole` digits, `trailing_zeros` zeros, the
// point, `leading_zeros` zeros, the other digits, the exponent part.
CanonicalLayout canonical_layout(const DecimalForm& form) {
  CanonicalLayout layout{};
  if (form.digits == 0) {  // "0", of either sign
    layout.count = layout.whole = layout.exponent = 1;
    return layout;
  }
  const SignificantDigits d = significant_digits(form);
  layout.digits = d.value;
  layout.count = d.count;
  layout.exponent = d.exponent;
  layout.negative = form.negative;
  const int p = d.exponent - d.count;  // |x| = digits × 10^p
  if (p >= 0 && d.exponent <= kSignificantDigits) {  // integer form
    layout.whole = d.count;
    layout.trailing_zeros = p;
  } else if (p < 0 && -p <= kSignificantDigits) {  // point form
    layout.point = true;
    layout.whole = d.exponent > 0 ? d.exponent : 0;
    layout.leading_zeros = d.exponent > 0 ? 0 : -d.exponent;
  } else {  // exponent form
    layout.whole = 1;
    layout.point = d.count > 1;
    layout.exponent_part = true;
  }
  return layout;
}

std::size_t write_canonical_number_text(const CanonicalLayout& layout, char* const out) {
  char* o = out;
  if (layout.negative) *o++ = '-';
  if (layout.point && layout.whole == 0) {
    *o++ = '.';
    o = write_zeros(o, layout.leading_zeros);
  }
  write_fixed_digits(layout.digits, layout.count, o);
  if (layout.point && layout.whole > 0) {
    std::memmove(o + layout.whole + 1, o + layout.whole, 16);  // the other digits, as one block
    o[layout.whole] = '.';
    ++o;
  }
  o = write_zeros(o + layout.count, layout.trailing_zeros);
  if (layout.exponent_part) {
    const int shown = layout.exponent - 1;
    *o++ = 'E';
    *o++ = shown < 0 ? '-' : '+';
    o += write_decimal(static_cast<std::uint64_t>(shown < 0 ? -shown : shown), o);
  }
  return static_cast<std::size_t>(o - out);
}

std::string canonical_number_text(const Real& value) {
  const DecimalForm form = checked_decimal_form(value, FailingPlace::kCanonicalNumberText);
  char text[kCanonicalTextBuffer];
  return std::string(text, write_canonical_number_text(canonical_layout(form), text));
}

}  // namespace synthdiv::numtext
