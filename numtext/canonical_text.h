#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "numtext/decimal_form.h"
#include "numtext/digit_writing.h"
#include "numtext/real.h"

namespace synthdiv::numtext {

// The shortest decimal text of at most 15 significant digits, 1 to 23
// characters. The 18-digit form (to nearest) is taken to 15 digits with the
// 16th digit deciding, halves away from zero; trailing zeros go; then the
// first layout that fits:
//   integer form   "3", "12345678", "100000000000000" (up to 15 digits)
//   point form     "-2.5", ".5", "-.25", ".001", ".000000000000001"
//                  (last digit at most 15 places after the point, no "0"
//                  in front of it)
//   exponent form  "1E+15", "1.23456789012346E+15", "3.33333333333333E-2",
//                  "1.5E-15" (exponent unpadded, always signed)
// Zero, negative zero and the denormals give "0". A value that is not
// finite is the fatal error report, code 6.
std::string canonical_number_text(const Real& value);

inline constexpr std::size_t kLongestCanonicalText = 23;  // "-1.23456789012346E-4932"

// The layout of the canonical text, decided once from the 18-digit form:
// the sign, the first `whole` of the digits, `trailing_zeros` zeros, the
// point, `leading_zeros` zeros, the other digits, then the exponent part
// ("E", its sign, E − 1 unpadded). The text is written from it, and the
// number field places its mask's point and exponent part by it.
//   12.5    -> digits 125, whole 2, point
//   .001    -> digits 1, whole 0, point, leading_zeros 2
//   1E+15   -> digits 1, whole 1, exponent_part, exponent 16
struct CanonicalLayout {
  std::uint64_t digits = 0;  // d1…dn, no trailing zero ("0" has digits 0, count 1)
  int count = 0;             // n
  int exponent = 0;          // |x| = 0.d1…dn × 10^exponent
  bool negative = false;
  int whole = 0;
  int trailing_zeros = 0;
  bool point = false;
  int leading_zeros = 0;
  bool exponent_part = false;

  // 0-based places in the text; -1 when there is none.
  int point_index() const { return point ? (negative ? 1 : 0) + whole + trailing_zeros : -1; }
  // The "E"; its sign follows it.
  int exponent_index() const { return exponent_part ? (negative ? 1 : 0) + count + (point ? 1 : 0) : -1; }
  int length() const {
    const int shown = exponent - 1;
    const int exponent_length =
        exponent_part ? 2 + decimal_digit_count(static_cast<std::uint64_t>(shown < 0 ? -shown : shown)) : 0;
    return (negative ? 1 : 0) + count + trailing_zeros + (point ? 1 : 0) + leading_zeros + exponent_length;
  }
};

CanonicalLayout canonical_layout(const DecimalForm& form);

// The text written to out, which must have room for kCanonicalTextBuffer
// characters (zeros and digits are moved in blocks of 16); returns its
// length.
inline constexpr std::size_t kCanonicalTextBuffer = 48;
std::size_t write_canonical_number_text(const CanonicalLayout& layout, char* out);

}  // namespace synthdiv::numtext
