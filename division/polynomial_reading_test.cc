#include "division/polynomial_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numtext/canonical_text.h"

namespace synthdiv::division {
namespace {

// The coefficients as their canonical texts, which show every digit that
// matters and read well in a failure.
std::vector<std::string> texts_of(const PolynomialReading& reading) {
  std::vector<std::string> texts;
  for (int k = 0; k < reading.count; ++k) {
    texts.push_back(numtext::canonical_number_text(reading.coefficients[static_cast<std::size_t>(k)]));
  }
  return texts;
}

TEST(PolynomialReading, BothFormsGiveTheCoefficientsHighestPowerFirst) {
  struct Row {
    const char* text;
    std::vector<std::string> coefficients;
  };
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

TEST(PolynomialReading, ErrorsNameTheBadTextAndWhereItStands) {
  struct Row {
    const char* text;
    const char* error;
  };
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
    EXPECT_EQ(reading.count, 0) << row.text;
  }
}

TEST(PolynomialReading, StrictNumbersAreWhollyNumbers) {
  struct Row {
    const char* text;
    const char* value;  // empty for a text that is refused
    const char* problem;
  };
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
    if (number.problem.empty()) {
      EXPECT_EQ(numtext::canonical_number_text(number.value), row.value) << row.text;
    }
  }
}

}  // namespace
}  // namespace synthdiv::division
