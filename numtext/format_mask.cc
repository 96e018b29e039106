#include "numtext/format_mask.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "console/fatal_error.h"
#include "numtext/canonical_text.h"
#include "numtext/digit_writing.h"
#include "numtext/power_of_ten_division.h"

namespace synthdiv::numtext {
namespace {

constexpr int kFormDigits = 18;

// The digit field from the mask's first character, and where it ends.
DigitField read_digit_field(std::string_view mask, std::size_t& length) {
  DigitField field;
  for (length = 0; length < mask.size(); ++length) {
    const char c = mask[length];
    if (c == '#') {
      ++(field.point ? field.fraction_positions : field.integer_positions);
    } else if (c == '.' && !field.point) {
      field.point = true;
    } else {
      break;
    }
  }
  return field;
}

bool begins_field(std::string_view rest, std::size_t i) {
  const char c = rest[i];
  if (c == '#' || c == '!' || c == '&') return true;
  if (i + 1 >= rest.size()) return false;  // a pair needs two characters
  const char next = rest[i + 1];
  switch (c) {
    case '+': return next == '#' || next == '.';
    case '.': return next == '#';
    case '*': return next == '*';
    case '$': return next == '$';
    case ',': return next == '.' || next == ',';
    case '\\': return next == ' ' || next == '\\';
    default: return false;
  }
}

// Copies the literal text after the digit field to `out` (when not null)
// and returns its length: up to the next field, "_" quoting one character.
std::size_t copy_literal_text(std::string_view rest, char* out) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < rest.size() && !begins_field(rest, i); ++i) {
    char c = rest[i];
    if (c == '_' && i + 1 < rest.size()) c = rest[++i];
    if (out != nullptr) out[count] = c;
    ++count;
  }
  return count;
}

// The digits of the magnitude after `leading_zeros` zeros, the 18 digits of
// the form, then zeros for ever; positions count from 1.
class DigitSequence {
 public:
  DigitSequence(std::uint64_t digits, std::int64_t leading_zeros) : leading_zeros_(leading_zeros) {
    write_fixed_digits(digits, kFormDigits, digits_);
  }

  int at(std::int64_t i) const {
    const std::int64_t j = i - leading_zeros_;
    return j >= 1 && j <= kFormDigits ? digits_[j - 1] - '0' : 0;
  }

  // The last position in 1..count whose digit is not 9; 0 when all are.
  // Zeros stand on both sides of the 18 digits, so few steps are taken.
  std::int64_t last_below_nine(std::int64_t count) const {
    std::int64_t i = count;
    while (i >= 1 && at(i) == 9) --i;
    return i;
  }

 private:
  char digits_[kFormDigits];
  std::int64_t leading_zeros_;
};

// The first `count` digits of a sequence, rounded half up on the next digit,
// the carry running through nines. A carry out of the first digit gives
// 1 followed by `count` zeros: one digit more.
class RoundedDigits {
 public:
  RoundedDigits(const DigitSequence& s, std::int64_t count) : s_(s) {
    round_up_ = s.at(count + 1) >= 5;
    last_raised_ = round_up_ ? s.last_below_nine(count) : count + 1;
    carried_out_ = round_up_ && last_raised_ == 0;
  }

  bool carried_out() const { return carried_out_; }

  char at(std::int64_t i) const {
    if (carried_out_) return i == 1 ? '1' : '0';
    if (!round_up_ || i < last_raised_) return static_cast<char>('0' + s_.at(i));
    return i == last_raised_ ? static_cast<char>('1' + s_.at(i)) : '0';
  }

 private:
  const DigitSequence& s_;
  bool round_up_;
  std::int64_t last_raised_;
  bool carried_out_;
};

char* write_rounded(char* out, const RoundedDigits& digits, std::int64_t from, std::int64_t to) {
  for (std::int64_t i = from; i <= to; ++i) *out++ = digits.at(i);
  return out;
}

// n integer digits where the field has p positions for them: the text grows
// by the missing positions and is marked as overflowing.
void widen_for_integer_digits(std::int64_t n, std::int64_t& p, std::int64_t& width, bool& overflow) {
  if (n <= p) return;
  width += n - p;
  p = n;
  overflow = true;
}

// Sizes the result once: overflow mark, blanks, the field text (built by
// `write_body`, `body_length` characters), then the literal text.
template <class WriteBody>
std::string lay_out(bool overflow, std::int64_t width, std::int64_t body_length, std::string_view rest,
                    WriteBody write_body) {
  const std::size_t blanks = static_cast<std::size_t>(std::max<std::int64_t>(0, width - body_length));
  const std::size_t literal = copy_literal_text(rest, nullptr);
  std::string text(static_cast<std::size_t>(overflow) + blanks + static_cast<std::size_t>(body_length) + literal, ' ');
  char* out = text.data();
  if (overflow) *out++ = '%';
  out += blanks;
  out = write_body(out);
  copy_literal_text(rest, out);
  return text;
}

// The fixed layout when at most 19 digits are kept, as the number field's
// masks always are: the same digits as the digit-by-digit way, with the
// kept digits and the rounding done on one integer.
constexpr std::int64_t kLongestKept = 19;

std::string print_in_integers(std::uint64_t y, std::int64_t leading_zeros, std::int64_t n, std::int64_t f,
                              std::int64_t p, std::int64_t width, bool overflow, bool negative, bool point,
                              std::string_view rest) {
  // The kept digits are the leading zeros, then the first `from_y` digits of
  // y (followed by zeros past the 18th).
  const std::int64_t kept_count = n + f;
  const std::int64_t from_y = kept_count - leading_zeros;
  std::uint64_t kept = 0;
  std::uint64_t next_digit = 0;
  if (from_y >= kFormDigits) {
    kept = y * kIntegerPowersOfTen[from_y - kFormDigits];
  } else if (from_y > 0) {
    const std::uint64_t with_next = divide_by_power_of_ten(y, static_cast<int>(kFormDigits - 1 - from_y));
    kept = with_next / 10;
    next_digit = with_next % 10;
  } else if (from_y == 0) {
    next_digit = y / kIntegerPowersOfTen[kFormDigits - 1];
  }
  kept += next_digit >= 5 ? 1 : 0;  // as likely as not: no branch
  if (kept == kIntegerPowersOfTen[kept_count]) {
    // 99…9 rounded up to 100…0: one integer digit more.
    widen_for_integer_digits(++n, p, width, overflow);
  }
  const std::uint64_t whole =
      kept <= kLargestQuickDividend && f <= 18 ? divide_by_power_of_ten(kept, static_cast<int>(f))
                                               : kept / kIntegerPowersOfTen[f];
  const std::int64_t integer_length = n > 0 ? n : (p > 0 ? 1 : 0);
  const std::int64_t body = (negative ? 1 : 0) + integer_length + (point ? 1 : 0) + f;
  return lay_out(overflow, width, body, rest, [&](char* out) {
    if (negative) *out++ = '-';
    if (n > 0) {
      write_fixed_digits(whole, static_cast<int>(n), out);
      out += n;
    } else if (p > 0) {
      *out++ = '0';
    }
    if (point) *out++ = '.';
    write_fixed_digits(kept - whole * kIntegerPowersOfTen[f], static_cast<int>(f), out);
    return out + f;
  });
}

std::string print(const DigitField& field, std::string_view rest, const DecimalForm& form,
                  bool in_integers_when_short) {
  if (field.integer_positions + field.fraction_positions == 0) throw FatalError{5, FailingPlace::kFormatWithMask};
  const std::int64_t f = field.fraction_positions;
  const std::int64_t exponent = form.exponent;
  const bool negative = form.negative && form.digits != 0;

  std::int64_t width = field.integer_positions + f + (field.point ? 1 : 0);
  bool overflow = false;
  // Positions for digits before the point; a minus sign takes one.
  std::int64_t p = negative ? field.integer_positions - 1 : field.integer_positions;
  if (negative && field.integer_positions == 0) {
    ++width;
    p = 0;
    overflow = true;
  }

  if (form.digits != 0 && exponent - 1 > kFormDigits - f) {
    // Exponent layout: p digits before the point, f after, then E±xx.
    if (p + f == 0) {  // a field whose only position holds the sign
      p = 1;
      ++width;
    }
    const DigitSequence s(form.digits, 0);
    const RoundedDigits digits(s, p + f);
    const std::int64_t shown = exponent - p + (digits.carried_out() ? 1 : 0);
    char exponent_text[24];  // "E", a sign and up to 20 digits, however long the mask
    exponent_text[0] = 'E';
    exponent_text[1] = shown < 0 ? '-' : '+';
    const std::uint64_t magnitude = static_cast<std::uint64_t>(shown < 0 ? -shown : shown);
    const int exponent_digits = std::max(2, decimal_digit_count(magnitude));
    write_fixed_digits(magnitude, exponent_digits, exponent_text + 2);
    const std::int64_t exponent_length = 2 + exponent_digits;
    width += exponent_length;
    const std::int64_t body = (negative ? 1 : 0) + p + (field.point ? 1 : 0) + f + exponent_length;
    return lay_out(true, width, body, rest, [&](char* out) {
      if (negative) *out++ = '-';
      out = write_rounded(out, digits, 1, p);
      if (field.point) *out++ = '.';
      out = write_rounded(out, digits, p + 1, p + f);
      return std::copy_n(exponent_text, exponent_length, out);
    });
  }

  std::int64_t n = exponent >= 1 ? exponent : 0;  // integer digits
  const std::int64_t leading_zeros = exponent < 0 ? -exponent : 0;
  widen_for_integer_digits(n, p, width, overflow);
  if (in_integers_when_short && n + f <= kLongestKept) {
    return print_in_integers(form.digits, leading_zeros, n, f, p, width, overflow, negative, field.point, rest);
  }
  const DigitSequence s(form.digits, leading_zeros);
  const RoundedDigits digits(s, n + f);
  if (digits.carried_out()) widen_for_integer_digits(++n, p, width, overflow);
  const std::int64_t integer_length = n > 0 ? n : (p > 0 ? 1 : 0);
  const std::int64_t body = (negative ? 1 : 0) + integer_length + (field.point ? 1 : 0) + f;
  return lay_out(overflow, width, body, rest, [&](char* out) {
    if (negative) *out++ = '-';
    if (n > 0) {
      out = write_rounded(out, digits, 1, n);
    } else if (p > 0) {
      *out++ = '0';
    }
    if (field.point) *out++ = '.';
    return write_rounded(out, digits, n + 1, n + f);
  });
}

}  // namespace

std::string format_with_mask(std::string_view mask, const DecimalForm& form) {
  std::size_t length = 0;
  const DigitField field = read_digit_field(mask, length);
  return print(field, mask.substr(length), form, true);
}

std::string format_with_digit_field(const DigitField& field, std::string_view rest, const DecimalForm& form) {
  return print(field, rest, form, true);
}

std::string format_with_mask_digit_by_digit(std::string_view mask, const DecimalForm& form) {
  std::size_t length = 0;
  const DigitField field = read_digit_field(mask, length);
  return print(field, mask.substr(length), form, false);
}

std::string format_with_mask(std::string_view mask, const Real& value) {
  return format_with_mask(mask, checked_decimal_form(value, FailingPlace::kFormatWithMask));
}

}  // namespace synthdiv::numtext
