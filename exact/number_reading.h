#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "exact/rational.h"

namespace synthdiv::exact {

// How a number was written. Whole numbers, decimals, exponents and the &H,
// &O and &B forms are decimal notation; a/b is a fraction. Values worked
// out from numbers all in decimal notation are shown as decimals, and as
// fractions as soon as one was written as a fraction.
enum class Notation { kDecimal, kFraction };

// A number read exactly as written.
struct WrittenNumber {
  Rational value;
  Notation notation = Notation::kDecimal;
  std::string text;  // as written, without the blanks around it
};

// Why a text is not read as a number, and the line that says so.
struct ReadingError {
  enum class Kind {
    kNotANumber,          // "12x" is not a number
    kZeroDivisor,         // "1/0" has a divisor of 0
    kExponentOutOfRange,  // "1e5000": the exponent is more than 4932
    kTooManyDigits,       // written out in full, or in lowest terms, more than 10000 digits
    kTooManyBits,         // "&H10000": more than the 16 bits of the &H, &O and &B forms
  };
  Kind kind;
  std::string message;
};

using NumberReading = std::variant<WrittenNumber, ReadingError>;

// The bounds that keep a number of any text small enough to work with.
// An exponent is at most 4932 either way, as far as an 80-bit real reaches.
inline constexpr int kLargestExponent = 4932;
// A number written out in full, without an exponent, has at most ten
// thousand digits (1e4932 has 4933), so no text can ask for more than a
// few kilobytes of number; a fraction's numerator and denominator in lowest
// terms have at most ten thousand digits each. So the fraction text of
// every value that reads reads back, and so does the decimal text of one
// in decimal notation; the decimal of a fraction may be longer (1/2^20000
// has 20000 places).
inline constexpr int kMostDigits = 10000;
// The &H, &O and &B forms are 16 bits, two's complement, as the entry
// fields read them: &HFFFF is -1, &H7FFF is 32767.
inline constexpr int kRadixBits = 16;

// Reads a whole text as one number, exactly and strictly, in the grammar of
// the divide command (number_syntax.h): blanks around it are allowed,
// nothing else.
//   "0.1" -> 1/10     "-2.5e1" -> -25     "1e-3" -> 1/1000    "&H1F" -> 31
//   "&B101" -> 5      "-2/7" -> -2/7 (a fraction)
NumberReading read_number(std::string_view text);

}  // namespace synthdiv::exact
