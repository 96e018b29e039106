#pragma once

#include <cstddef>
#include <string>

#include "numtext/decimal_form.h"
#include "numtext/real.h"

namespace synthdiv::numtext {

// How many significant digits the canonical text keeps; the layouts'
// limits below are this many places too. At most 17, so that the digit
// after them comes from the 18-digit form.
inline constexpr int kSignificantDigits = 15;
static_assert(kSignificantDigits >= 1 && kSignificantDigits <= 17);

// The shortest decimal text of at most 15 (kSignificantDigits) significant
// digits, 1 to 23 characters. The 18-digit form (to nearest) is taken to 15
// digits with the 16th digit deciding, halves away from zero; trailing zeros
// go; then the first layout that fits:
//   integer form   "3", "12345678", "100000000000000" (up to 15 digits)
//   point form     "-2.5", ".5", "-.25", ".001", ".000000000000001"
//                  (last digit at most 15 places after the point, no "0"
//                  in front of it)
//   exponent form  "1E+15", "1.23456789012346E+15", "3.33333333333333E-2",
//                  "1.5E-15" (exponent unpadded, always signed)
// Zero, negative zero and the denormals give "0". A value that is not
// finite is the fatal error report, code 6.
std::string canonical_number_text(const Real& value);

// A sign, the digits, a point, "E", the exponent's sign and four digits:
// "-1.23456789012346E-4932".
inline constexpr std::size_t kLongestCanonicalText = 1 + kSignificantDigits + 1 + 2 + 4;

// The same text of a value already in its 18-digit form (decimal_form.h),
// written to `text`; returns its length. For the number field, which prints
// the same form under a mask too (format_mask.h).
std::size_t write_canonical_number_text(const DecimalForm& form, char (&text)[kLongestCanonicalText]);
}  // namespace synthdiv::numtext
