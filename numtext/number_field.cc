#include "numtext/number_field.h"

#include <cstddef>

#include "numtext/canonical_text.h"
#include "numtext/format_mask.h"

namespace synthdiv::numtext {

std::string number_field_text(const Real& value, int width) {
  if (width < 0) throw FatalError{5, FailingPlace::kFirstCharacters};
  const DecimalForm form = checked_decimal_form(value, FailingPlace::kCanonicalNumberText);

  // The mask is the canonical text cut to the width, with "#" put in front
  // up to the width and every character of "-1234567890" turned into "#":
  // only the point, and the letter and "+" of an exponent part, stay where
  // the text's layout puts them. Its digit field runs up to the letter; the
  // rest ("E", its "+", then "#") only the exponent form has.
  const CanonicalLayout layout = canonical_layout(form);
  const auto columns = static_cast<std::size_t>(width);
  const auto length = static_cast<std::size_t>(layout.length());
  const std::size_t kept = length < columns ? length : columns;
  // Where a place of the text lands in the mask; false when it is cut off.
  const auto in_mask = [&](int index, std::size_t& place) {
    place = columns - kept + static_cast<std::size_t>(index);
    return index >= 0 && static_cast<std::size_t>(index) < kept;
  };
  std::size_t letter = columns;
  std::size_t point = 0;
  const bool exponent_part = layout.exponent_part && in_mask(layout.exponent_index(), letter);
  const std::size_t field_length = exponent_part ? letter : columns;
  DigitField field;
  field.point = in_mask(layout.point_index(), point);
  field.integer_positions = static_cast<std::int64_t>(field.point ? point : field_length);
  field.fraction_positions =
      static_cast<std::int64_t>(field_length) - field.integer_positions - (field.point ? 1 : 0);
  std::string rest(columns - field_length, '#');
  std::size_t sign = 0;
  if (exponent_part) {
    rest[0] = 'E';
    if (layout.exponent - 1 >= 0 && in_mask(layout.exponent_index() + 1, sign)) rest[sign - letter] = '+';
  }
  return format_with_digit_field(field, rest, form);
}

}  // namespace synthdiv::numtext
