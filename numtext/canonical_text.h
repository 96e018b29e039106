#pragma once

#include <cstddef>
#include <string>

#include "console/fatal_error.h"
#include "numtext/decimal_form.h"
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

// The text written to out, which must have room for kCanonicalTextBuffer
// characters (zeros and digits are written in whole blocks); returns its
// length.
inline constexpr std::size_t kCanonicalTextBuffer = 48;
std::size_t write_canonical_number_text(const DecimalForm& form, char* out);

// The 18-digit form of a value that must be a proper finite real; anything
// else is the fatal error report, code 6, raised at `place`.
DecimalForm checked_decimal_form(const Real& value, FailingPlace place);

}  // namespace synthdiv::numtext
