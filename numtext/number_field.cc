#include "numtext/number_field.h"

#include <algorithm>
#include <cstddef>

#include "console/fatal_error.h"
#include "numtext/canonical_text.h"
#include "numtext/format_mask.h"

namespace synthdiv::numtext {
namespace {

// Every character of "-1234567890" becomes "#"; the point and the letter
// and "+" of an exponent part stay where they are.
char mask_character(char c) { return c == '-' || (c >= '0' && c <= '9') ? '#' : c; }

}  // namespace

std::string number_field_text(const Real& value, int width) {
  if (width < 0) throw FatalError{5, FailingPlace::kFirstCharacters};
  const DecimalForm form = checked_decimal_form(value, FailingPlace::kCanonicalNumberText);
  char text[kLongestCanonicalText];
  const std::size_t length = write_canonical_number_text(form, text);

  // The mask: the canonical text cut to the width, "#" in front up to the
  // width, digits and minus turned into "#". The system's widths are 7 and
  // 8, so the mask lives on the stack.
  const std::size_t mask_width = static_cast<std::size_t>(width);
  char small_mask[32];
  std::string large_mask;
  char* mask = small_mask;
  if (mask_width > sizeof small_mask) {
    large_mask.resize(mask_width);
    mask = large_mask.data();
  }
  const std::size_t kept = std::min(length, mask_width);
  const std::size_t padding = mask_width - kept;
  std::fill_n(mask, padding, '#');
  std::transform(text, text + kept, mask + padding, mask_character);
  return format_with_mask(std::string_view(mask, mask_width), form);
}

}  // namespace synthdiv::numtext
