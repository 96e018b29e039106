#include "numtext/number_field.h"

#include <algorithm>
#include <cstddef>

#include "console/fatal_error.h"
#include "numtext/canonical_digits.h"
#include "numtext/canonical_text.h"
#include "numtext/format_mask.h"

namespace synthdiv::numtext {

std::string number_field_text(const Real& value, int width) {
  if (width < 0) throw FatalError{5, FailingPlace::kFirstCharacters};
  const DecimalForm form = checked_decimal_form(value, FailingPlace::kCanonicalNumberText);

  // The mask is the canonical text cut to the width, "#" put in front up to
  // the width, and every character of "-1234567890" turned into "#": only
  // the point and the letter and "+" of an exponent part stay. So it
  // follows from where the text puts those, without writing the text.
  const CanonicalDigits digits = canonical_digits(form);
  const CanonicalLayout layout = canonical_layout(digits);
  const auto columns = static_cast<std::size_t>(width);
  const std::size_t kept = std::min(static_cast<std::size_t>(layout.length), columns);
  const std::size_t padding = columns - kept;
  const auto within_cut = [&](int index) { return index >= 0 && static_cast<std::size_t>(index) < kept; };

  if (!within_cut(layout.exponent_letter)) {
    // Only "#" and at most a point: the digit field is the whole mask.
    DigitField field;
    field.point = within_cut(layout.point);
    field.integer_positions = static_cast<std::int64_t>(field.point ? padding + static_cast<std::size_t>(layout.point)
                                                                    : columns);
    field.fraction_positions = static_cast<std::int64_t>(columns) - field.integer_positions - (field.point ? 1 : 0);
    return format_with_digit_field(field, {}, form);
  }

  // The exponent letter, and a "+" after it, stay in the mask ("-" becomes
  // "#"); the printer copies them as literal text.
  std::string mask(columns, '#');
  const auto place = [&](int index, char c) {
    if (within_cut(index)) mask[padding + static_cast<std::size_t>(index)] = c;
  };
  place(layout.point, '.');
  place(layout.exponent_letter, 'E');
  if (digits.exponent - 1 >= 0) place(layout.exponent_letter + 1, '+');
  return format_with_mask(mask, form);
}

}  // namespace synthdiv::numtext
