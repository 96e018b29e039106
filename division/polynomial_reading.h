#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "division/strict_number.h"
#include "division/synthetic_division.h"
#include "exact/number_reading.h"
#include "numtext/real.h"

namespace synthdiv::division {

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

// A polynomial in one of three forms:
//   its coefficients, highest power first, apart by blanks or one comma:
//     "1 -6 11 -6", "1,-6,11,-6", "1/2, 0, &H1F"
//   a polynomial in x as people write it (a text holding an x is this form):
//     "x^3 - 6x^2 + 11x - 6", "2x^4 - x + 1/2", "-x^2 + 3*x", "0.5x^2 + 1e-3"
//   Terms are joined by + or -, in any order; a term is a number, x or
//   x^n (n a whole number) with a number in front or none (1), with or
//   without "*" between them. Like terms add; missing powers are 0. The
//   highest power written is the degree, even when its terms add up to 0,
//   so that every power the student wrote has its column.
//   products with brackets (a text holding a bracket is this form):
//     "(x - 1)(x + 2)", "(x - 1)^3", "x(x - 1)(2x + 3)", "-3(x + 1)^2",
//     "(x + 1)^2 - 1", "2x*(x + 1/2)"
//   Terms as above, each a product of factors side by side or with "*"
//   between them; a factor is a number (only first, or after a "*"), x or
//   a bracket holding such a sum, x and a bracket with a whole power or
//   none. Brackets nest up to 16 deep. It is all worked out exactly, and
//   each real coefficient is the one nearest to its exact value, so a
//   number that reads only as a real is an error here, not an exact_error.
//   A power is
//   held to the degree before it is worked out, every number on the way to
//   as many digits as an exact number keeps, and the whole to a bounded
//   amount of work (polynomial_product.h), so no text takes long.
// Degree 0 to 7, as the tableau holds eight coefficients. Text copied from
// a document reads as typed: "x² − 1", "2·x", a no-break space, a leading
// byte-order mark (plain_text.h). Errors name the bad text as given and
// where it stands:
//   "1,5x" is not a number (term 2 of the polynomial)
//   "abc" is not a number (coefficient 3 of the polynomial)
//   "(x - 2": a bracket is not closed (term 1 of the polynomial)
//   degree 9 is more than the 7 the screen holds
PolynomialReading read_polynomial(std::string_view text);

}  // namespace synthdiv::division
