// Arbitrary 80-bit values through every number text: the canonical text,
// the number field at any width and format-mask printing with any mask.
// Input: 10 bytes of the value (significand, then sign and exponent), a
// width byte, a flag byte, then the mask.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "numtext/canonical_text.h"
#include "numtext/fatal_error.h"
#include "numtext/format_mask.h"
#include "numtext/number_field.h"
#include "numtext/number_reading.h"
#include "numtext/real_bits.h"
#include "tests/doubles/real_bits_for_tests.h"

namespace {

using synthdiv::numtext::FatalError;
using synthdiv::numtext::Real;

constexpr std::size_t kValueBytes = 10;
constexpr std::size_t kLongestMask = 64;

// The digit field's width, as the printer reads it: the result is never
// narrower than that.
std::size_t digit_field_width(std::string_view mask) {
  std::size_t width = 0;
  bool point = false;
  for (const char c : mask) {
    if (c == '.' && !point) {
      point = true;
    } else if (c != '#') {
      break;
    }
    ++width;
  }
  return width;
}

void check_number_texts(const Real& x, int width, std::string_view mask) {
  const std::string canonical = synthdiv::numtext::canonical_number_text(x);
  FUZZ_CHECK(!canonical.empty() && canonical.size() <= synthdiv::numtext::kLongestCanonicalText);
  const Real magnitude = synthdiv::numtext::absolute_value(x);
  if (magnitude >= 1e-4914L && magnitude <= 9.99999999999999e4931L) {
    FUZZ_CHECK(synthdiv::numtext::canonical_number_text(synthdiv::numtext::number_reading(canonical)) == canonical);
  }

  try {
    const std::string field = synthdiv::numtext::number_field_text(x, width);
    // A canonical text that fits, without exponent, shows as itself,
    // right-aligned, with a "0" before a leading point where there is room.
    const std::size_t columns = static_cast<std::size_t>(width);
    if (canonical.find('E') == std::string::npos && canonical.size() <= columns) {
      std::string expected = canonical;
      const std::size_t point = expected[0] == '-' ? 1 : 0;
      // Built by concatenation: g++ 12 warns falsely on string::insert here.
      if (expected.size() < columns && expected[point] == '.') {
        expected = canonical.substr(0, point) + "0" + canonical.substr(point);
      }
      FUZZ_CHECK(field == std::string(columns - expected.size(), ' ') + expected);
    }
  } catch (const FatalError& error) {
    // Only a mask without a digit position is refused: the empty one, and
    // "." from a text like ".5" cut to one column.
    FUZZ_CHECK(error.code == 5 && (width == 0 || (width == 1 && canonical[0] == '.')));
  }

  try {
    const std::string printed = synthdiv::numtext::format_with_mask(mask, x);
    FUZZ_CHECK(printed.size() >= digit_field_width(mask));
  } catch (const FatalError& error) {
    FUZZ_CHECK(error.code == 5 && error.place == synthdiv::numtext::FailingPlace::kFormatWithMask);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kValueBytes + 2) return 0;
  std::uint64_t significand = 0;
  std::uint16_t sign_and_exponent = 0;
  std::memcpy(&significand, data, sizeof significand);
  std::memcpy(&sign_and_exponent, data + 8, sizeof sign_and_exponent);
  const int width = data[kValueBytes] % 40;
  const bool raw_encoding = (data[kValueBytes + 1] & 1u) != 0;
  const std::string_view mask(reinterpret_cast<const char*>(data + kValueBytes + 2),
                              std::min(size - kValueBytes - 2, kLongestMask));

  if (raw_encoding) {
    // Any 80 bits, infinities, NaNs and unnormals included: the texts either
    // work or stop with the fatal error report, code 6.
    const Real x = synthdiv::numtext::real_from_bits(significand, sign_and_exponent);
    try {
      check_number_texts(x, width, mask);
      FUZZ_CHECK(synthdiv::numtext::is_finite_real(x));
    } catch (const FatalError& error) {
      FUZZ_CHECK(!synthdiv::numtext::is_finite_real(x) && error.code == 6);
    }
    return 0;
  }

  // A proper finite real: the leading bit set exactly with the exponent.
  if ((sign_and_exponent & 0x7fff) == 0x7fff) --sign_and_exponent;
  if ((sign_and_exponent & 0x7fff) == 0) {
    significand &= ~(std::uint64_t{1} << 63);
  } else {
    significand |= std::uint64_t{1} << 63;
  }
  check_number_texts(synthdiv::numtext::real_from_bits(significand, sign_and_exponent), width, mask);
  return 0;
}
