#include "numtext/format_mask.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "numtext/decimal_form.h"
#include "numtext/digit_writing.h"

namespace synthdiv::numtext {
namespace {

constexpr std::int64_t kFormDigits = 18;

// The digit field from a mask's first character: "#####.#E+" has 5 integer
// positions, 1 fraction position and the point, in 7 characters.
struct DigitField {
  std::int64_t integer_positions = 0;
  std::int64_t fraction_positions = 0;
  bool point = false;

  std::size_t length() const {
    return static_cast<std::size_t>(integer_positions + fraction_positions + (point ? 1 : 0));
  }
};

// How many "#" the mask has from `from` on, up to its first other character.
std::int64_t run_of_positions(std::string_view mask, std::size_t from) {
  std::size_t end = from;
  while (end < mask.size() && mask[end] == '#') ++end;
  return static_cast<std::int64_t>(end - from);
}

DigitField read_digit_field(std::string_view mask) {
  DigitField field;
  field.integer_positions = run_of_positions(mask, 0);
  const auto point = static_cast<std::size_t>(field.integer_positions);
  if (point < mask.size() && mask[point] == '.') {
    field.point = true;
    field.fraction_positions = run_of_positions(mask, point + 1);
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

// The literal text after the digit field, copied up to the next field, "_"
// quoting one character; written to out when not null. Returns its length.
std::size_t copy_literal_text(std::string_view rest, char* out) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < rest.size() && !begins_field(rest, i); ++i) {
    if (rest[i] == '_' && i + 1 < rest.size()) ++i;
    if (out != nullptr) out[count] = rest[i];
    ++count;
  }
  return count;
}

// The first `count` digits of the magnitude's digit sequence (`leading_zeros`
// zeros, the 18 digits of the form, then zeros for ever), rounded half up on
// the digit after them, the carry running leftwards through nines: so many
// zeros, then `rounded` written in `middle` digits, then zeros. A carry out
// of the first digit gives 1 followed by `count` zeros: one digit more.
struct KeptDigits {
  std::int64_t zeros_before;
  std::uint64_t rounded;
  int middle;
  std::int64_t zeros_after;

  std::int64_t size() const { return zeros_before + middle + zeros_after; }
};

KeptDigits kept_digits(std::uint64_t digits, std::int64_t leading_zeros, std::int64_t count) {
  KeptDigits kept{};
  kept.zeros_before = leading_zeros < count ? leading_zeros : count;
  const std::int64_t from_form = count - kept.zeros_before;
  kept.middle = static_cast<int>(from_form < kFormDigits ? from_form : kFormDigits);
  kept.zeros_after = from_form - kept.middle;
  if (kept.middle == kFormDigits) {
    kept.rounded = digits;  // the digit after them is a zero
  } else if (count >= leading_zeros) {
    // Half of the last kept place added before the cut rounds on the next
    // digit alone.
    const std::uint64_t cut = kIntegerPowersOfTen[kFormDigits - kept.middle];
    kept.rounded = (digits + cut / 2) / cut;
  }
  if (kept.rounded == kIntegerPowersOfTen[kept.middle]) {
    // 99…9 (or nothing) rounded up: the carry takes one more place, a
    // zero before it or a new first digit.
    if (kept.zeros_before > 0) --kept.zeros_before;
    ++kept.middle;
  }
  return kept;
}

// The kept digits, with a point after the first `integer_digits` of them
// when `point`; returns the end. Each part is written in its place, so
// nothing written is moved again.
char* write_kept_digits(char* out, const KeptDigits& kept, bool point, std::int64_t integer_digits) {
  if (!point) integer_digits = kept.size();
  // The zeros before, then the rounded digits, then the zeros after, each
  // run cut by the point where it falls in it.
  const std::int64_t before_point_in_zeros = std::min(integer_digits, kept.zeros_before);
  out = write_zeros(out, before_point_in_zeros);
  std::int64_t left = integer_digits - before_point_in_zeros;  // integer digits still to write
  if (left == 0 && point) *out++ = '.';
  out = write_zeros(out, kept.zeros_before - before_point_in_zeros);
  if (left > 0 && left < kept.middle) {
    const std::uint64_t scale = kIntegerPowersOfTen[kept.middle - left];
    write_fixed_digits(kept.rounded / scale, static_cast<int>(left), out);
    out[left] = '.';
    write_fixed_digits(kept.rounded % scale, kept.middle - static_cast<int>(left), out + left + 1);
    out += kept.middle + 1;
    return write_zeros(out, kept.zeros_after);
  }
  write_fixed_digits(kept.rounded, kept.middle, out);
  out += kept.middle;
  if (left == 0) return write_zeros(out, kept.zeros_after);
  left -= kept.middle;
  out = write_zeros(out, left);
  if (point) *out++ = '.';
  return write_zeros(out, kept.zeros_after - left);
}

// How the field text is laid out: `integer_digits` of the kept digits before
// the point, or a single "0" there when there are none and
// `zero_before_point`; right-aligned in `width` columns behind the overflow
// mark.
struct FieldText {
  bool overflow;
  std::int64_t width;
  bool negative;
  bool point;
  bool zero_before_point;
};

std::string lay_out(const FieldText& field, const KeptDigits& kept, std::int64_t integer_digits,
                    std::string_view exponent_part, std::string_view rest) {
  const bool zero = integer_digits == 0 && field.zero_before_point;
  const std::int64_t body = (field.negative ? 1 : 0) + kept.size() + (zero ? 1 : 0) + (field.point ? 1 : 0) +
                            static_cast<std::int64_t>(exponent_part.size());
  const std::int64_t blanks = field.width > body ? field.width - body : 0;
  const std::size_t literal = rest.empty() ? 0 : copy_literal_text(rest, nullptr);
  std::string text(static_cast<std::size_t>((field.overflow ? 1 : 0) + blanks + body) + literal, ' ');
  char* out = text.data();
  if (field.overflow) *out++ = '%';
  out += blanks;
  if (field.negative) *out++ = '-';
  if (zero) *out++ = '0';
  out = write_kept_digits(out, kept, field.point, integer_digits);
  if (!exponent_part.empty()) out = std::copy(exponent_part.begin(), exponent_part.end(), out);
  if (literal != 0) copy_literal_text(rest, out);
  return text;
}

std::string format_with_digit_field(const DigitField& field, std::string_view rest, const DecimalForm& form) {
  if (field.integer_positions + field.fraction_positions == 0) throw FatalError{5, FailingPlace::kFormatWithMask};
  const std::int64_t f = field.fraction_positions;
  const std::int64_t exponent = form.exponent;
  const bool negative = form.negative && form.digits != 0;

  FieldText text{false, field.integer_positions + f + (field.point ? 1 : 0), negative, field.point, false};
  // Positions for digits before the point; a minus sign takes one, and
  // widens a field that has no integer position at all.
  std::int64_t p = negative ? field.integer_positions - 1 : field.integer_positions;
  if (negative && field.integer_positions == 0) {
    ++text.width;
    p = 0;
    text.overflow = true;
  }
  // n integer digits where the field has p positions for them: the text
  // grows by the missing positions and is marked as overflowing.
  const auto make_room_for = [&](std::int64_t n) {
    if (n <= p) return;
    text.width += n - p;
    p = n;
    text.overflow = true;
  };

  if (form.digits != 0 && exponent - 1 > kFormDigits - f) {
    // Exponent layout: p digits before the point, f after, then E±xx. A
    // carry out of the first digit raises the exponent, not the width.
    if (p + f == 0) {  // the only position holds the sign
      p = 1;
      ++text.width;
    }
    KeptDigits kept = kept_digits(form.digits, 0, p + f);
    const bool carried = kept.size() > p + f;
    if (carried) {  // 1 and zeros: one zero fewer
      kept.rounded /= 10;
      --kept.middle;
    }
    const std::int64_t shown = exponent - p + (carried ? 1 : 0);
    const std::uint64_t magnitude = static_cast<std::uint64_t>(shown < 0 ? -shown : shown);
    const int exponent_digits = std::max(2, decimal_digit_count(magnitude));  // at least two, as in "E+05"
    char exponent_part[24] = {'E', shown < 0 ? '-' : '+'};  // up to 20 digits, however long the mask
    write_fixed_digits(magnitude, exponent_digits, exponent_part + 2);
    const std::string_view exponent_text(exponent_part, static_cast<std::size_t>(2 + exponent_digits));
    text.width += static_cast<std::int64_t>(exponent_text.size());
    text.overflow = true;
    return lay_out(text, kept, p, exponent_text, rest);
  }

  std::int64_t n = exponent >= 1 ? exponent : 0;  // integer digits
  make_room_for(n);
  const KeptDigits kept = kept_digits(form.digits, exponent < 0 ? -exponent : 0, n + f);
  if (kept.size() > n + f) make_room_for(++n);
  text.zero_before_point = p > 0;
  return lay_out(text, kept, n, {}, rest);
}

}  // namespace

std::string format_with_mask(std::string_view mask, const Real& value) {
  // A value that is not finite fails before a mask without a digit position.
  return format_with_mask(mask, checked_decimal_form(value, FailingPlace::kFormatWithMask));
}

std::string format_with_mask(std::string_view mask, const DecimalForm& form) {
  const DigitField field = read_digit_field(mask);
  return format_with_digit_field(field, mask.substr(field.length()), form);
}

}  // namespace synthdiv::numtext
