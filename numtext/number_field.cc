#include "numtext/number_field.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "numtext/canonical_text.h"
#include "numtext/fatal_error.h"
#include "numtext/format_mask.h"

namespace synthdiv::numtext {

std::string number_field_text(const Real& value, int width) {
  if (width < 0) throw FatalError{5, FailingPlace::kFirstCharacters};
  // One conversion per field: the 18-digit form is worked out once, for the
  // text the mask is cut from and for the printing under the mask; worked
  // out twice, the field fell below its floor against snprintf "%7.*Lf" in
  // the number benchmark. (The text and the mask printer start from the same
  // form by their own rules, so sharing it changes no result.)
  const DecimalForm form = checked_decimal_form(value, FailingPlace::kCanonicalNumberText);
  char buffer[kLongestCanonicalText];
  const std::string_view text(buffer, write_canonical_number_text(form, buffer));
  const auto columns = static_cast<std::size_t>(width);

  // Shortcut "a text that fits is its own field": the mask made from a text
  // that fits, without an exponent part, prints that text right-aligned,
  // with a "0" before a leading point where there is room. Without it the
  // field falls below its floor against snprintf "%7.*Lf" in the number
  // benchmark: for such a text the mask printer would only work out again
  // what the text already holds. Credit: it follows from the mask rule, and
  // the property test holds it to that.
  if (text.size() <= columns && std::none_of(text.begin(), text.end(), [](char c) { return c == 'E'; })) {
    const bool negative = text[0] == '-';
    const std::string_view rest = text.substr(negative ? 1 : 0);
    const bool zero = text.size() < columns && rest[0] == '.';
    std::string field(columns, ' ');
    char* out = field.data() + (columns - text.size() - (zero ? 1 : 0));
    if (negative) *out++ = '-';
    if (zero) *out++ = '0';
    for (const char c : rest) *out++ = c;
    return field;
  }

  // The mask is the canonical text cut to the width, with "#" put in front
  // up to the width and every character of "-1234567890" turned into "#":
  // only the point, and the letter and sign of an exponent part, stay where
  // the text puts them.
  const std::size_t kept = text.size() < columns ? text.size() : columns;
  std::string mask(columns, '#');
  for (std::size_t i = 0; i < kept; ++i) {
    const char c = text[i];
    if (c != '-' && (c < '0' || c > '9')) mask[columns - kept + i] = c;
  }
  return format_with_mask(mask, form);
}

}  // namespace synthdiv::numtext
