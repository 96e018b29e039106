/*
 * Runs read_polynomial over tables of texts and compares what comes back: the real coefficients,
 * the exact ones, how each was written, and the error line. The helpers texts_of, exact_texts_of
 * and notations_of turn a reading into strings, so that a table row can hold what is expected and
 * a failure shows both sides. Rows share no state, and the table loops print the row's text, which
 * tells the rows apart. Where strings would hide a difference, the bits of the reals are compared
 * instead. The last test leaves polynomials aside and checks read_strict_number by itself.
 */
#include "division/polynomial_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "division/quoted_text.h"
#include "exact/rational_text.h"
#include "numtext/canonical_text.h"
#include "numtext/real_bits.h"

namespace synthdiv::division {
namespace {

// The coefficients as their canonical texts, which show every digit that
// matters and read well in a failure.
std::vector<std::string> texts_of(const PolynomialReading& reading) {
  std::vector<std::string> texts;
  // Goes by count, not by the size of the coefficient list, which has room for eight whatever the
  // text held. A failed reading has count 0 and so gives an empty list, which no row expects.
  for (int k = 0; k < reading.count; ++k) {
    texts.push_back(numtext::canonical_number_text(reading.coefficients[static_cast<std::size_t>(k)]));
  }
  return texts;
}

// Comparing whole lists checks the count too, so a lost zero at either end fails: "x^7" has to
// give eight entries, a 1 and seven zeros.
TEST(PolynomialReading, BothFormsGiveTheCoefficientsHighestPowerFirst) {
  struct Row {
    const char* text;
    std::vector<std::string> coefficients;
  };
  // "&HFFFF" has its 16th bit set and reads as -1, while "&H1F" is 31, and "1E" with no digits
  // after it reads as 1. In "1e-3x + &H1E - 3 - 1.5E+2x^2" the signs in "1e-3" and "1.5E+2" belong
  // to exponents, the E of "&H1E" is a hex digit, and the constants add up to 30 - 3 = 27. In
  // "1/2x^2" the power of x multiplies the half instead of standing in its denominator.
  for (const Row& row : {
           // Coefficients apart by blanks or one comma.
           Row{"1 -6 11 -6", {"1", "-6", "11", "-6"}},
           Row{"1,-6,11,-6", {"1", "-6", "11", "-6"}},
           Row{" 1 , -6,\t11 ,-6 ", {"1", "-6", "11", "-6"}},
           Row{"5", {"5"}},
           Row{"1/3 -3/4 3/-4 &H1F &HFFFF &O17 &B101", {".333333333333333", "-.75", "-.75", "31", "-1", "15", "5"}},
           Row{"1.5e-2 1E 1D3 -0 .5 5.", {".015", "1", "1000", "0", ".5", "5"}},
           Row{"1 2 3 4 5 6 7 8", {"1", "2", "3", "4", "5", "6", "7", "8"}},
           Row{"0 0 1", {"0", "0", "1"}},
           // A polynomial in x.
           Row{"x^3 - 6x^2 + 11x - 6", {"1", "-6", "11", "-6"}},
           Row{"2x^4 - x + 1/2", {"2", "0", "0", "-1", ".5"}},
           Row{"x^5 - 1", {"1", "0", "0", "0", "0", "-1"}},
           Row{"-x^2 + 3*x", {"-1", "3", "0"}},
           Row{"0.5x^2 + 1e-3", {".5", "0", ".001"}},
           Row{"x", {"1", "0"}},
           Row{"-x", {"-1", "0"}},
           Row{"x^0", {"1"}},
           Row{"x^7", {"1", "0", "0", "0", "0", "0", "0", "0"}},
           // Any order, like terms add, blanks and "*" where people put them.
           Row{"3 + x^2 - 2x + x^2", {"2", "-2", "3"}},
           Row{"2 * x ^ 2+3X-1", {"2", "3", "-1"}},
           Row{"1e-3x + &H1E - 3 - 1.5E+2x^2", {"-150", ".001", "27"}},
           Row{"1/2x^2 - 2/-4x", {".5", ".5", "0"}},
           // The highest power written keeps its column though it adds up to 0.
           Row{"x^2 - x^2 + x", {"0", "1", "0"}},
       }) {
    const PolynomialReading reading = read_polynomial(row.text);
    EXPECT_EQ(reading.error, "") << row.text;
    EXPECT_EQ(texts_of(reading), row.coefficients) << row.text;
  }
}

// Each bad text must give its message word for word, so a change of wording in the reader has to
// be made here as well. Positions count from 1, in terms for the form in x and in coefficients for
// the other.
TEST(PolynomialReading, ErrorsNameTheBadTextAndWhereItStands) {
  struct Row {
    const char* text;
    const char* error;
  };
  // An x anywhere decides the form, and with it the message: "1 2x,3" is refused as a term lacking
  // its sign, while "1 -6 11 - 6" has no x, so its lone "-" is taken as the fourth coefficient.
  // The degree is judged from the powers written: "0x^99999999999999" is refused although its
  // coefficient is 0, with a power past what 32 bits hold. "1E4931/.1" is 1E4932, still a real by
  // itself; only the sum of two goes beyond the largest.
  for (const Row& row : {
           Row{"x^2 + 1,5x - 3", R"("1,5x" is not a number (term 2 of the polynomial))"},
           Row{"x^2-1,5x-3", R"("1,5x" is not a number (term 2 of the polynomial))"},
           Row{"x^2 + y", R"("y" is not a number (term 2 of the polynomial))"},
           Row{"x + -3", R"("-3" is not a number (term 2 of the polynomial))"},
           Row{"x + 3*", R"("3*" is not a number (term 2 of the polynomial))"},
           Row{"1.2.3x", R"("1.2.3x" is not a number (term 1 of the polynomial))"},
           Row{"x^2 3x", R"("3x" has no + or - before it (term 2 of the polynomial))"},
           Row{"x^", R"("x^" has no whole power of x after "^" (term 1 of the polynomial))"},
           Row{"x^-1 + 2", R"("x^-1" has no whole power of x after "^" (term 1 of the polynomial))"},
           Row{"x^2.5", R"("x^2.5" is not a term in x (term 1 of the polynomial))"},
           Row{"3xx", R"("3xx" is not a term in x (term 1 of the polynomial))"},
           Row{"x^2 +", R"(nothing follows the last "+" (term 2 of the polynomial))"},
           Row{"x + 3/0", R"("3/0" divides by zero (term 2 of the polynomial))"},
           Row{"x + 3/ 4", R"("3/ 4" is not a number (term 2 of the polynomial))"},
           Row{"x + 1E4000/1E-4000", R"("1E4000/1E-4000" is out of range (term 2 of the polynomial))"},
           Row{"x + 1e5000", R"("1e5000" is larger than the largest number the program reads, just under 1E+4932 (term 2 of the polynomial))"},
           Row{"1 1e5000", R"("1e5000" is larger than the largest number the program reads, just under 1E+4932 (coefficient 2 of the polynomial))"},
           Row{"x^9 + 1", "degree 9 is more than the 7 the screen holds"},
           Row{"x^0010", "degree 10 is more than the 7 the screen holds"},
           Row{"0x^99999999999999", "degree 99999999999999 is more than the 7 the screen holds"},
           Row{"1 2 3 4 5 6 7 8 9", "degree 8 is more than the 7 the screen holds"},
           // Like terms that add beyond the largest real: never an infinity.
           Row{"1E4931/.1 + 1E4931/.1 + x", "the constant terms add up to a number out of range"},
           Row{"1 abc 3", R"("abc" is not a number (coefficient 2 of the polynomial))"},
           Row{"1 2x,3", R"("2x,3" has no + or - before it (term 2 of the polynomial))"},
           Row{"1 -6 11 - 6", R"("-" is not a number (coefficient 4 of the polynomial))"},
           Row{"1 3/", R"("3/" is not a number (coefficient 2 of the polynomial))"},
           Row{"1 &H", R"("&H" is not a number (coefficient 2 of the polynomial))"},
           Row{"1 -0/0", R"("-0/0" divides by zero (coefficient 2 of the polynomial))"},
           Row{"1,,2", R"("1,,2" has an empty coefficient (coefficient 2 of the polynomial))"},
           Row{",1", R"(",1" has an empty coefficient (coefficient 1 of the polynomial))"},
           Row{"1 2,", R"("1 2," has an empty coefficient (coefficient 3 of the polynomial))"},
           Row{"", "the polynomial is empty"},
           Row{"  ", "the polynomial is empty"},
       }) {
    const PolynomialReading reading = read_polynomial(row.text);
    EXPECT_EQ(reading.error, row.error) << row.text;
    // An error comes with count 0, so a caller may go by either one.
    EXPECT_EQ(reading.count, 0) << row.text;
  }
}

// The exact coefficients in lowest terms, and how each is written: "d" a
// decimal, "f" a fraction.
std::vector<std::string> exact_texts_of(const PolynomialReading& reading) {
  // Taken from `written`, which has its own length, and not from count, so a comparison with a row
  // also checks that the exact list has one entry for each column.
  std::vector<std::string> texts;
  for (const exact::WrittenNumber& number : reading.written) texts.push_back(exact::fraction_text(number.value));
  return texts;
}
std::string notations_of(const PolynomialReading& reading) {
  // One letter for each coefficient, highest power first: "ddf" says that only the last of three
  // is a fraction.
  std::string notations;
  for (const exact::WrittenNumber& number : reading.written) {
    notations += number.notation == exact::Notation::kFraction ? 'f' : 'd';
  }
  return notations;
}

// Checks three views of each expansion, which need not look alike: "(1/3)(x - &H10)" is exactly
// 1/3 and -16/3, while the texts of its reals stop at 15 digits.
TEST(PolynomialReading, ProductsWithBracketsAreExpandedExactly) {
  struct Row {
    const char* text;
    // In lowest terms, so the 0.006 of "(0.1x + 0.2)^3" is expected as 3/500.
    std::vector<std::string> exact;
    std::vector<std::string> reals;
    const char* notations;
  };
  // Notation follows the numbers that went in, not the value that came out. In "(1/3x - 1)(3x +
  // 3)" the coefficient of x is 1/3 * 3 - 1 * 3 = -2, whole but still marked as a fraction. In "(x
  // + 1)^2 + 1/2" only the constant term, 1 + 1/2 = 3/2, is marked. "(x^2 + 1)^3 x" has degree 2 *
  // 3 + 1 = 7, the highest allowed. The odd power 99999999999999 of -1 gives -1, and is far too
  // large to be multiplied out one factor at a time.
  for (const Row& row : {
           Row{"(x - 1)(x + 2)", {"1", "1", "-2"}, {"1", "1", "-2"}, "ddd"},
           Row{"(x - 1)^3", {"1", "-3", "3", "-1"}, {"1", "-3", "3", "-1"}, "dddd"},
           Row{"x(x - 1)(2x + 3)", {"2", "1", "-3", "0"}, {"2", "1", "-3", "0"}, "dddd"},
           Row{"3(x + 1)^2", {"3", "6", "3"}, {"3", "6", "3"}, "ddd"},
           Row{"-(x + 1)(x - 2)", {"-1", "1", "2"}, {"-1", "1", "2"}, "ddd"},
           Row{"2x(x+1)", {"2", "2", "0"}, {"2", "2", "0"}, "ddd"},
           Row{"2 * (x + 1) * 3", {"6", "6"}, {"6", "6"}, "dd"},
           Row{"((x))", {"1", "0"}, {"1", "0"}, "dd"},
           Row{"(x^2 + 1)^3 x", {"1", "0", "3", "0", "3", "0", "1", "0"}, {"1", "0", "3", "0", "3", "0", "1", "0"},
               "dddddddd"},
           Row{"(x - 1)(x - 2)(x - 3)(x - 4)(x - 5)(x - 6)(x - 7)",
               {"1", "-28", "322", "-1960", "6769", "-13132", "13068", "-5040"},
               {"1", "-28", "322", "-1960", "6769", "-13132", "13068", "-5040"}, "dddddddd"},
           // Sums of products; the highest power keeps its column as elsewhere.
           Row{"(x+1)^2 - 1", {"1", "2", "0"}, {"1", "2", "0"}, "ddd"},
           Row{"(x + 1)^2 - (x + 1)^2", {"0", "0", "0"}, {"0", "0", "0"}, "ddd"},
           Row{"x^3 - (x - 1)(x + 1) + 1e-3(x)", {"1", "-1", "1/1000", "1"}, {"1", "-1", ".001", "1"}, "dddd"},
           // A product is a fraction once a number in it was; a sum, power by power.
           Row{"(x + 1/2)^2", {"1", "1", "1/4"}, {"1", "1", ".25"}, "fff"},
           Row{"(1/3x - 1)(3x + 3)", {"1", "-2", "-3"}, {"1", "-2", "-3"}, "fff"},
           Row{"(x + 1)^2 + 1/2", {"1", "2", "3/2"}, {"1", "2", "1.5"}, "ddf"},
           Row{"(0.1x + 0.2)^3", {"1/1000", "3/500", "3/250", "1/125"}, {".001", ".006", ".012", ".008"}, "dddd"},
           Row{"(1/3)(x - &H10)", {"1/3", "-16/3"}, {".333333333333333", "-5.33333333333333"}, "ff"},
           // Powers of a constant are worked out whatever their size, as
           // long as the result keeps to an exact number's digits.
           Row{"(x - 1)^0", {"1"}, {"1"}, "d"},
           Row{"(2)^10 x", {"1024", "0"}, {"1024", "0"}, "dd"},
           Row{"(-1)^99999999999999 x + (-1)^0", {"-1", "1"}, {"-1", "1"}, "dd"},
           Row{"(x + 1e100)^2", {"1", "2" + std::string(100, '0'), "1" + std::string(200, '0')}, {"1", "2E+100", "1E+200"},
               "ddd"},
           Row{"(1e-4000x)(1e2000)", {"1/" + std::string("1") + std::string(2000, '0'), "0"}, {"1E-2000", "0"}, "dd"},
       }) {
    const PolynomialReading reading = read_polynomial(row.text);
    EXPECT_EQ(reading.error, "") << row.text;
    EXPECT_EQ(reading.exact_error, "") << row.text;
    EXPECT_EQ(exact_texts_of(reading), row.exact) << row.text;
    EXPECT_EQ(texts_of(reading), row.reals) << row.text;
    EXPECT_EQ(notations_of(reading), row.notations) << row.text;
  }
}

// The reals of a text with brackets are the ones nearest to the exact
// values, not the entry fields' reading of each number: below the least
// normal real they keep what the subnormals hold, then come to 0.
TEST(PolynomialReading, RealsOfBracketsAreTheNearestToTheExactValues) {
  // The coefficients are 1/3, 2/3 and 1/3. Their texts stop at 15 digits and would hide an error
  // in the last bit, so the significands are compared. Dividing 2 by 3 rounds once, which makes
  // the quotient the real nearest to 2/3.
  const PolynomialReading third = read_polynomial("(1/3)(1 + x)^2");
  // Stops the test if the reading failed, as the coefficients checked next would then not come
  // from the text.
  ASSERT_EQ(third.count, 3);
  EXPECT_EQ(numtext::bits_of(third.coefficients[1]).significand, numtext::bits_of(numtext::Real(2) / 3).significand);
  // The tiny value is made from two factors because a single number with an exponent below -4932
  // is refused in the form with brackets, as the "1e-5000" row in a later table shows. 1e-4000
  // times 1e-945 is 1e-4945, under the least normal real.
  const PolynomialReading tiny = read_polynomial("(1e-4000x + 1e-4000)(1e-945)");
  ASSERT_EQ(tiny.count, 2);
  EXPECT_NE(tiny.coefficients[0], 0);  // 1e-4945 is a subnormal
  // Here the product is 1e-4952, too small even for a subnormal, so the real is 0 and the text is
  // still read.
  EXPECT_EQ(read_polynomial("(1e-4000x)(1e-952)").coefficients[0], 0);
}

// Copied from a document, a polynomial reads as its plain twin does, bit
// for bit; only messages quote it as given.
TEST(PolynomialReading, TextFromDocumentsReadsAsTyped) {
  // The typed twin is the reference: both texts are read and must agree, so the rows hold no
  // coefficients of their own.
  struct Row {
    const char* copied;
    const char* typed;
  };
  // Raised digits stand for powers, U+2212 and U+2013 for a minus, U+00B7 and U+00D7 for "*". The
  // byte-order mark before the digit 1 is a literal of its own because a hex escape takes in every
  // hex digit that follows it; before an x it can stand joined. The x^10 row is refused in both
  // spellings, with a message that names the degree and quotes no text, so the errors can be
  // compared there too.
  for (const Row& row : {
           Row{"x\u00B2 \u2212 6x + 11x \u2013 6", "x^2 - 6x + 11x - 6"},
           Row{"2\u00B7x\u00B3 + 3\u00D7x", "2*x^3 + 3*x"},
           Row{"x\u2077 + x\u2070 \u2212 1e\u22123x\u00B9", "x^7 + x^0 - 1e-3x^1"},
           Row{"x\u00B9\u2070\u2212x\u00B9\u2070", "x^10-x^10"},
           Row{"\u00A0x\u00A0+\u00A01\u00A0", " x + 1 "},
           Row{"\xEF\xBB\xBFx^2 - 1", "x^2 - 1"},
           Row{"\xEF\xBB\xBF" "1\u00A0\u22126 11/3", "1 -6 11/3"},
           Row{"(x \u2212 1)\u00B2(x \u2013 1/2)", "(x - 1)^2(x - 1/2)"},
           Row{"\u2212(x + 1)\u00B7(x\u00B2 + 1)\u00B3", "-(x + 1)*(x^2 + 1)^3"},
       }) {
    const PolynomialReading copied = read_polynomial(row.copied);
    const PolynomialReading typed = read_polynomial(row.typed);
    EXPECT_EQ(copied.error, typed.error) << row.typed;
    // Has to hold before the loop, which goes up to typed.count in both lists.
    ASSERT_EQ(copied.count, typed.count) << row.typed;
    for (int k = 0; k < typed.count; ++k) {
      // Bits are compared because == calls 0 and -0 equal, and the canonical texts leave out the
      // last bits.
      const numtext::RealBits a = numtext::bits_of(copied.coefficients[static_cast<std::size_t>(k)]);
      const numtext::RealBits b = numtext::bits_of(typed.coefficients[static_cast<std::size_t>(k)]);
      EXPECT_EQ(a.significand, b.significand) << row.typed << " " << k;
      EXPECT_EQ(a.sign_and_exponent, b.sign_and_exponent) << row.typed << " " << k;
    }
    EXPECT_EQ(exact_texts_of(copied), exact_texts_of(typed)) << row.typed;
    EXPECT_EQ(notations_of(copied), notations_of(typed)) << row.typed;
  }
}

// Covers refusals in the form with brackets, and a few in the other forms that copied characters
// bring about. One row, 16 brackets deep, is accepted; it stands beside the row that goes one
// deeper, so the limit is tried from both sides.
TEST(PolynomialReading, WhatBracketsAndCopiedTextCannotSayIsNamed) {
  struct Row {
    // A std::string, unlike the pointers of the tables above, because the rows on nesting build
    // their texts at run time.
    std::string text;
    std::string error;
  };
  // The raw strings have a "-" in their delimiter because some messages hold a closing bracket
  // followed by a quote, which would end them early. Terms are counted outside the brackets: "(x +
  // 1,5x)" fails in its second inner term and is reported as term 1. "((x^2 + 1)^3)^99999999999"
  // has degree 2 * 3 * 99999999999 = 599999999994, more than 32 bits hold. A constant keeps degree
  // 0 under any power, so the limit on digits stops it instead: 2^33220 has 10001 digits, one too
  // many.
  for (const Row& row : {
           Row{"(x", R"-("(x": a bracket is not closed (term 1 of the polynomial))-"},
           Row{"(x + 1)(x - 2", R"-("(x - 2": a bracket is not closed (term 1 of the polynomial))-"},
           Row{"x + (x", R"-("(x": a bracket is not closed (term 2 of the polynomial))-"},
           Row{")", R"-(")": a bracket closes that was not opened (term 1 of the polynomial))-"},
           Row{"(x + 1))", R"-(")": a bracket closes that was not opened (term 1 of the polynomial))-"},
           Row{"x + )", R"-(")": a bracket closes that was not opened (term 2 of the polynomial))-"},
           Row{"x() + 1", R"-("()": nothing is between the brackets (term 1 of the polynomial))-"},
           Row{"(x +)", R"-("(x +)": nothing follows the "+" (term 1 of the polynomial))-"},
           Row{"(x) -", R"-(nothing follows the last "-" (term 2 of the polynomial))-"},
           Row{"(x) *", R"-(nothing follows the last "*" (term 1 of the polynomial))-"},
           Row{"(x *)", R"-("x *": a factor is missing after "*" (term 1 of the polynomial))-"},
           Row{"x^-1 + (1)", R"-("x^-1": negative powers are not polynomials (term 1 of the polynomial))-"},
           Row{"(x + 1)^-2", R"-("(x + 1)^-2": negative powers are not polynomials (term 1 of the polynomial))-"},
           Row{"(x \u2212 1)\u207B\u00B2", "\"(x \u2212 1)\u207B\u00B2\": negative powers are not polynomials (term 1 of the polynomial)"},
           Row{"(x)^2.5", R"-("(x)^2.5": a power is a whole number (term 1 of the polynomial))-"},
           Row{"(x)^1/2", R"-("(x)^1/2": a power is a whole number (term 1 of the polynomial))-"},
           Row{"(x)^y", R"-("(x)^y" has no whole power after "^" (term 1 of the polynomial))-"},
           Row{"(x)^2^3", R"-("(x)^2^3": a power of a power needs brackets (term 1 of the polynomial))-"},
           Row{"2^3(x)", R"-("2^3": only x and brackets take a power (term 1 of the polynomial))-"},
           Row{"(x + 1)2", R"-("(x + 1)2": a number goes in front of what it multiplies (term 1 of the polynomial))-"},
           Row{"(x + 1) 2", R"-("2" has no + or - before it (term 1 of the polynomial))-"},
           Row{"(x + 1)/2", R"-("(x + 1)/2": a fraction goes in front, as in 1/2(x + 1) (term 1 of the polynomial))-"},
           Row{"1/(x + 1)", R"-("1/(x + 1)": dividing by x or by a bracket is not a polynomial (term 1 of the polynomial))-"},
           Row{"x + (x)/x", R"-("(x)/x": dividing by x or by a bracket is not a polynomial (term 2 of the polynomial))-"},
           Row{"(x) y", R"-("y" is not a number, x or a bracket (term 1 of the polynomial))-"},
           Row{"(x + -3)", R"-("-3" is not a number, x or a bracket (term 1 of the polynomial))-"},
           Row{"(x)y", R"-("(x)y" is not a term in x (term 1 of the polynomial))-"},
           Row{"(x + 1,5x)", R"-("1,5x" is not a number (term 1 of the polynomial))-"},
           Row{"(x + 3/0)", R"-("3/0" divides by zero (term 1 of the polynomial))-"},
           Row{"(x) + 1e5000", R"-("1e5000" is larger than the largest number the program reads, just under 1E+4932 (term 2 of the polynomial))-"},
           // Where only the exact reading fails, the reals have nothing to come from.
           Row{"(x + 1e-5000)", R"-("1e-5000": the exponent is less than -4932 (term 1 of the polynomial))-"},
           Row{"(1e4931)(100)", "the constant terms add up to a number out of range"},
           Row{"(x)(1e4931x)(100)", "the terms in x^2 add up to a number out of range"},
           Row{std::string(16, '(') + "x" + std::string(16, ')'), ""},
           Row{std::string(17, '(') + "x" + std::string(17, ')'),
               "\"(x" + std::string(17, ')') + "\": brackets nest more than 16 deep (term 1 of the polynomial)"},
           // The degree is known before anything is worked out.
           Row{"(x + 1)^99999999", "degree 99999999 is more than the 7 the screen holds"},
           Row{"((x^2 + 1)^3)^99999999999", "degree 599999999994 is more than the 7 the screen holds"},
           Row{"(x^4)(x^4)", "degree 8 is more than the 7 the screen holds"},
           Row{"(x - 1)^7 (x + 1)^99999999", "degree 99999999 is more than the 7 the screen holds"},
           Row{"(2)^99999999", R"-("(2)^99999999": worked out exactly it has more than 10000 digits (term 1 of the polynomial))-"},
           Row{"x + (1/2)^33220x", R"-("(1/2)^33220": worked out exactly it has more than 10000 digits (term 2 of the polynomial))-"},
           // Copied text without brackets keeps the messages of the form in x,
           // quoting what was given.
           Row{"x\u00B2,5", "\"x\u00B2,5\" is not a term in x (term 1 of the polynomial)"},
           Row{"x\u207B\u00B9 + 2", "\"x\u207B\u00B9\" has no whole power of x after \"^\" (term 1 of the polynomial)"},
           Row{"1 \u2212y", "\"\u2212y\" is not a number (coefficient 2 of the polynomial)"},
           Row{"x\u00B9\u2070", "degree 10 is more than the 7 the screen holds"},
           // A message is one line, whatever the text holds.
           Row{"x + 1,\r\n5x", R"-("1,  5x" is not a number (term 2 of the polynomial))-"},
       }) {
    const PolynomialReading reading = read_polynomial(row.text);
    EXPECT_EQ(reading.error, row.error) << row.text;
    // Checked in both directions, no coefficients with an error and some without, which lets the
    // accepted row share this loop.
    EXPECT_EQ(reading.count == 0, !row.error.empty()) << row.text;
  }
}

// However a text is made, reading it is a bounded amount of work: big
// numbers multiplied over and over run out of it, and say so.
TEST(PolynomialReading, WorkingOutBracketsIsBounded) {
  // The two factors added in each round multiply to 1, so the value is back at x after every round
  // and the degree stays 1. Neither the limit on the degree nor the one on digits would stop this
  // text; what adds up is the work of 2000 multiplications by numbers with thousands of digits.
  std::string text = "(x)";
  for (int k = 0; k < 1000; ++k) text += "*1e4931*1e-4931";
  // The expected line passes the text through quoted(), so the comparison holds however a text
  // this long is shown.
  EXPECT_EQ(read_polynomial(text).error,
            division::quoted(text) + ": too much to work out exactly; smaller numbers or fewer terms would do (term 1 of the polynomial)");
  // Small numbers take little: a long sum still reads.
  std::string sum = "(x";
  // Ten times as many terms as there were factors above, but each adds a small number. The limit
  // is thus on the work and not on the count of terms.
  for (int k = 0; k < 20000; ++k) sum += " + 1";
  sum += ")";
  EXPECT_EQ(texts_of(read_polynomial(sum)), (std::vector<std::string>{"1", "20000"}));
}

// The `problem` of a strict number is only the end of a message. The quoted text before it and the
// position after it, seen in the tables above, are not part of it.
TEST(PolynomialReading, StrictNumbersAreWhollyNumbers) {
  struct Row {
    const char* text;
    const char* value;  // empty for a text that is refused
    const char* problem;
  };
  // The limit goes by size whatever the sign, and holds for each part of a fraction: "1/1e4932" is
  // refused for its denominator, though the quotient would be tiny. 9.99e4931 is just inside.
  // Blanks around a number are accepted, but not one between the sign and the digits.
  for (const Row& row : {
           Row{"-2", "-2", ""},
           Row{" 1/3 ", ".333333333333333", ""},
           Row{"&HFFFF", "-1", ""},
           // Where an entry field reads 2^127, a strict reading refuses.
           Row{"1E5000", "", "is larger than the largest number the program reads, just under 1E+4932"},
           Row{"-1e4932", "", "is larger than the largest number the program reads, just under 1E+4932"},
           Row{"1/1e4932", "", "is larger than the largest number the program reads, just under 1E+4932"},
           Row{"9.99e4931", "9.99E+4931", ""},
           Row{"12x", "", "is not a number"},
           Row{"1,5", "", "is not a number"},
           Row{"- 2", "", "is not a number"},
           Row{"", "", "is not a number"},
           Row{"--steps", "", "is not a number"},
           Row{"3/0", "", "divides by zero"},
       }) {
    const StrictNumber number = read_strict_number(row.text);
    EXPECT_EQ(number.problem, row.problem) << row.text;
    // A refused text has no value to compare. If a row expected a refusal and none came, the check
    // above has already failed.
    if (number.problem.empty()) {
      EXPECT_EQ(numtext::canonical_number_text(number.value), row.value) << row.text;
    }
  }
}

}  // namespace
}  // namespace synthdiv::division
