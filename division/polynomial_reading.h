#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "division/synthetic_division.h"
#include "exact/number_reading.h"
#include "numtext/real.h"

namespace synthdiv::division {

// One number given as text, read strictly: the whole text must be a number
// as the entry fields read it (decimals, exponents, the &H/&O/&B forms) or
// a fraction a/b of two such numbers. Blanks around it are allowed, nothing
// else: "12x", "1,5", "3/" and "" are not numbers, where an entry field
// would quietly read their first number or 0.
//
// `problem` is empty when `value` holds the number; otherwise it says what
// is wrong, to follow the quoted text: "is not a number", "divides by zero"
// (a fraction whose part after the "/" is 0, where an entry field would
// keep the part before it), "is out of range" (a quotient beyond the
// largest real).
//
// The same text is also read exactly, as written (`written`): 0.1 is 1/10.
// Where that reading fails and the real's does not (an exponent past 4932
// either way, more digits than an exact number keeps, an &H form of more
// than 16 bits), `exact_error` is the whole line that says so, for the
// commands that work exactly.
struct StrictNumber {
  numtext::Real value = 0;
  std::string problem;
  exact::WrittenNumber written;
  std::string exact_error;
};
StrictNumber read_strict_number(std::string_view text);

// The dividend's coefficients, highest power first, or the one line that
// says what is wrong with the text (then `count` is 0).
//
// `written` holds the same coefficients read exactly, each a fraction when
// any number that went into it was written as one; `exact_error` is set
// when only that reading fails (see StrictNumber), with where it stands.
struct PolynomialReading {
  CoefficientList coefficients{};
  int count = 0;
  std::string error;
  std::vector<exact::WrittenNumber> written;
  std::string exact_error;
};

// A polynomial in one of two forms:
//   its coefficients, highest power first, apart by blanks or one comma:
//     "1 -6 11 -6", "1,-6,11,-6", "1/2, 0, &H1F"
//   a polynomial in x as people write it (a text holding an x is this form):
//     "x^3 - 6x^2 + 11x - 6", "2x^4 - x + 1/2", "-x^2 + 3*x", "0.5x^2 + 1e-3"
//   Terms are joined by + or -, in any order; a term is a number, x or
//   x^n (n a whole number) with a number in front or none (1), with or
//   without "*" between them. Like terms add; missing powers are 0. The
//   highest power written is the degree, even when its terms add up to 0,
//   so that every power the student wrote has its column.
// Degree 0 to 7, as the tableau holds eight coefficients. Errors name the
// bad text and where it stands:
//   "1,5x" is not a number (term 2 of the polynomial)
//   "abc" is not a number (coefficient 3 of the polynomial)
//   degree 9 is more than the 7 the screen holds
PolynomialReading read_polynomial(std::string_view text);

}  // namespace synthdiv::division
