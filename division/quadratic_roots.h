#pragma once

#include <string>
#include <string_view>

#include "exact/radical.h"
#include "exact/rational.h"

namespace synthdiv::division {

// The signs a root in radical form is written with, as the reader's
// terminal can show them: UTF-8, or plain ASCII; or for a typesetter,
// whose quotients stand one part over the other (`stacked`), so that they
// need no parentheses.
struct RadicalSigns {
  std::string_view plus_minus;
  std::string_view root_open;
  std::string_view root_close;
  bool stacked = false;
};
inline constexpr RadicalSigns kUtf8Signs{"\xc2\xb1", "\xe2\x88\x9a", ""};  // ±, √
inline constexpr RadicalSigns kAsciiSigns{"+/-", "sqrt(", ")"};

// A quotient in those signs: "(3 + √5)/2" where the numerator is
// `compound`, "√2/2"; stacked, "\frac{3 + \sqrt{5}}{2}".
std::string quotient_text(std::string_view numerator, bool compound, std::string_view denominator,
                          const RadicalSigns& signs, bool compound_denominator = false);

// The roots of ax^2 + bx + c (a > 0, whole a, b, c) by the quadratic
// formula, exactly: x = (-b ± √D)/(2a) with D = b^2 - 4ac, and √|D| in
// simplest radical form, outside √inside. The roots are
//   real ± spread √inside       where D >= 0,
//   real ± (spread √inside) i   where D < 0,
// rational where D is a perfect square (inside 1), and one root twice
// where D is 0.
struct QuadraticRoots {
  exact::BigInteger a;
  exact::BigInteger b;
  exact::BigInteger c;
  exact::BigInteger discriminant;
  exact::SquareSplit split;  // of |D|
  exact::Rational real;      // -b/(2a)
  exact::Rational spread;    // outside/(2a), at least 0

  bool rational() const { return discriminant >= 0 && split.inside == 1; }
  bool complex() const { return discriminant < 0; }
  // The larger and the smaller root, where they are rational.
  exact::Rational larger() const { return real + spread; }
  exact::Rational smaller() const { return real - spread; }
};

QuadraticRoots quadratic_roots(const exact::BigInteger& a, const exact::BigInteger& b, const exact::BigInteger& c);

// A fraction in those signs: "-1/2", or stacked "-\\frac{1}{2}".
std::string rational_text(const exact::Rational& value, const RadicalSigns& signs);

// A root in radical form: outside√inside, without a coefficient of 1 or a
// root of 1: "4√3", "√5", "2"; "4sqrt(3)" in ASCII.
std::string radical_text(const exact::BigInteger& outside, const exact::BigInteger& inside, const RadicalSigns& signs);

// An imaginary part: its coefficient times √inside, then i; set in
// parentheses unless it is a whole number alone: "i", "2i", "(1/2)i",
// "(√3/2)i", "(2√3)i".
std::string imaginary_text(const exact::Rational& coefficient, const exact::BigInteger& inside,
                           const RadicalSigns& signs);

// The two roots that are not rational, as one text.
// Real ones over a common denominator:  "(3 ± √5)/2", "1 ± 2√3", "±√2/2".
// Complex ones, the real part and the imaginary part each in lowest
// terms:  "-1/2 ± (√3/2)i", "-1 ± 2i", "±i", "±(√3)i".
std::string irrational_roots_text(const QuadraticRoots& roots, const RadicalSigns& signs);

}  // namespace synthdiv::division
