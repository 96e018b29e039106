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
  // the text's layout puts them.
  const CanonicalLayout layout = canonical_layout(form);
  const auto columns = static_cast<std::size_t>(width);
  const auto length = static_cast<std::size_t>(layout.length());
  const std::size_t kept = length < columns ? length : columns;
  std::string mask(columns, '#');
  const auto place = [&](int index, char c) {
    if (index >= 0 && static_cast<std::size_t>(index) < kept) mask[columns - kept + static_cast<std::size_t>(index)] = c;
  };
  place(layout.point_index(), '.');
  place(layout.exponent_index(), 'E');
  if (layout.exponent_part && layout.exponent - 1 >= 0) place(layout.exponent_index() + 1, '+');
  return format_with_mask(mask, form);
}

}  // namespace synthdiv::numtext
