#include "numtext/number_reading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>
#include <string>

#include "numtext/canonical_text.h"
#include "numtext/real_bits.h"

namespace synthdiv::numtext {
namespace {

struct Case {
  const char* text;
  Real reading;
};

// Compares bit for bit in effect: equal values, and a zero's sign too.
void expect_readings(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    const Real got = number_reading(c.text);
    EXPECT_TRUE(got == c.reading && bits_of(got).sign() == bits_of(c.reading).sign())
        << '"' << c.text << "\" read as " << canonical_number_text(got) << ", expected "
        << canonical_number_text(c.reading);
  }
}

TEST(NumberReading, WorkedExamples) {
  expect_readings({
      {"3/4", 3},
      {"  -1.5e2", -150},
      {".5", 0.5L},
      {"00.50", 0.5L},
      {"5.", 5},
      {"1 2", 1},
      {"1,000", 1},
      {"1.2.3", 1.2L},
      {"+-5", 0},
      {"", 0},
      {"abc", 0},
      {".", 0},
      {"-", -0.0L},
      {"-0", -0.0L},
      {"1E", 1},
      {"1D3", 1000},
      {"1e-2", 0.01L},
      {"1E2.5", 100},
      {"12345678901234567891", 12345678901234567800.0L},
      {"1E4932", 0x1p127L},
      {"1E65536", 0x1p127L},
      {"-1E5000", -0x1p127L},
      {"1E-5000", 0},
      {"&H1F", 31},
      {"&h1f", 31},
      {"&HFFFF", -1},
      {"&H8000", -32768},
      {"&H10000", 0},
      {"&H", 0},
      {"&O8", 0},
      {"&B101", 5},
      {"&O17", 15},
      {"&Q17", 15},
      {"&17", 15},
  });
}

TEST(NumberReading, SkipsBlanksTabsAndLineFeedsButNotCarriageReturns) {
  expect_readings({{" 4", 4}, {"\t\n 4", 4}, {"\r4", 0}, {" \t&H10", 16}});
}

TEST(NumberReading, EndsAtTheFirstCharacterThatCannotContinueIt) {
  expect_readings({
      {"2x", 2},
      {"1e+3", 1000},
      {"1e+", 1},
      {"1E-x", 1},
      {"-.25", -0.25L},
      {"0.000", 0},
      {"-0.0e5", -0.0L},
      {"E5", 0},
      {"-&H10", -0.0L},  // no sign belongs to the radix form
      {"&B102", 2},
      {"&H1G", 1},
      {"&x17", 0},       // "x" is not consumed and is no octal digit
      {"&HFFFF0", 0},
      {"&H0000FFFF", -1},
  });
}

TEST(NumberReading, DigitsBeyondTheEighteenthAreDroppedNotRounded) {
  expect_readings({
      {"1234567890123456789", 1234567890123456780.0L},
      {"0.0000123456789012345678999", 0.0000123456789012345678L},
      {"999999999999999999.9", 999999999999999999.0L},
  });
}

TEST(NumberReading, ExponentSaturatesAndDecimalOrderDecides) {
  expect_readings({
      {"1E99999999999999999999", 0x1p127L},
      {"0.001E4935", 0x1p127L},   // order 4933
      {"1E-99999999999999999999", 0},
      {"-1E-4933", -0.0L},
  });
}

// Texts of order -4932 .. -4915 may read as 0 or the nearest real: they
// all read as 0, whatever their number of digits.
TEST(NumberReading, TinyMagnitudesReadAsZero) {
  expect_readings({{"1E-4916", 0}, {"9.99999999999999999E-4916", 0}, {"-3.3E-4920", -0.0L}});
}

// Far from 10^0 the power is built from rounded table entries, so compare
// through the canonical text rather than with a correctly rounded literal.
TEST(NumberReading, ExtremeOrdersKeepTheirDigits) {
  for (const auto& [typed, shown] : {std::pair{"1E4932", "1.70141183460469E+38"},
                                     std::pair{"0.001E4934", "1E+4931"},
                                     std::pair{"-9.99999999999999E4931", "-9.99999999999999E+4931"},
                                     std::pair{"1E-4914", "1E-4914"},
                                     std::pair{"123456789012345678E-4931", "1.23456789012346E-4914"}}) {
    EXPECT_EQ(canonical_number_text(number_reading(typed)), shown) << typed;
  }
}

// Where the number ends: past the exponent's letter and sign even without
// its digits, past a too-wide radix form, and 0 whenever no digit was read.
TEST(NumberReading, TellsWhereTheNumberEnds) {
  const std::pair<const char*, std::size_t> cases[] = {
      {"12.5e-3x", 7}, {"  -3/4", 4},  {"&HFFz", 4},  {"-", 0},       {"", 0},
      {".", 0},        {"&H", 0},      {"x", 0},      {"+-5", 0},     {"E5", 0},
      {"-0", 2},       {"5.", 2},      {"1.2.3", 3},  {"1E-x", 3},    {"1e", 2},
      {"\t\n-.25 ", 6}, {"&H10000", 7}, {"&O8", 0},    {"&17", 3},     {"-&H10", 0},
      {"12345678901234567891,", 20},   {"1E99999999999999999999", 22},
      {"0000000000000000000000012.5/", 27},
  };
  for (const auto& [text, end] : cases) {
    const NumberReading reading = read_number(text);
    EXPECT_EQ(reading.end, end) << '"' << text << '"';
    EXPECT_TRUE(reading.value == number_reading(text)) << '"' << text << '"';
  }
}

// Blanks after a text end the number, so they change no reading, also
// where the digits run up to the text's last character.
TEST(NumberReading, ShortAndLongTextsReadAlike) {
  std::mt19937_64 engine(17);
  const std::string alphabet = "00123456789999..--+eEdD &H";
  for (int i = 0; i < 200'000; ++i) {
    std::string text;
    const auto length = 1 + engine() % 40;
    for (std::size_t j = 0; j < length; ++j) text += alphabet[engine() % (j < 2 ? alphabet.size() : 16)];
    const Real short_reading = number_reading(text);
    const Real long_reading = number_reading(text + std::string(60, ' '));
    ASSERT_TRUE(short_reading == long_reading && bits_of(short_reading).sign() == bits_of(long_reading).sign())
        << text;
  }
}

// Nineteen zeros in front change no value, though they make every text
// longer than the eighteen kept digits: the readings agree bit for bit on
// every shape, around the eighteen kept digits above all, with or without
// an exponent, and with whatever follows the number.
TEST(NumberReading, ShortTextsReadAsWithManyZerosInFront) {
  std::mt19937_64 engine(29);
  const char* const blanks[] = {"", " ", "\t", " \t\n"};
  const char* const signs[] = {"", "-", "+"};
  const char* const exponents[] = {"", "", "", "E0", "e-3", "D+25", "d", "E4920", "E-4930", "E-4950"};
  const char* const endings[] = {"", "x", "/7", ",5", " 9", ".", "-"};
  const auto digits = [&engine](std::size_t count) {
    std::string run;
    const bool zeros_first = engine() % 3 == 0;
    for (std::size_t k = 0; k < count; ++k) run += static_cast<char>('0' + (zeros_first && k < count / 2 ? 0 : engine() % 10));
    return run;
  };
  const std::string zeros(19, '0');
  for (int n = 0; n < 200'000; ++n) {
    std::string number = digits(engine() % 21);
    if (engine() % 3 != 0 || number.empty()) number += '.' + digits(engine() % 21);  // never empty: the ending would be read instead
    const std::string front = std::string(blanks[engine() % 4]) + signs[engine() % 3];
    const std::string back = std::string(exponents[engine() % 10]) + endings[engine() % 7];
    const Real short_way = number_reading(front + number + back);
    const Real general_way = number_reading(front + zeros + number + back);
    ASSERT_TRUE(short_way == general_way && bits_of(short_way).sign() == bits_of(general_way).sign())
        << '"' << front + number + back << '"';
  }
  expect_readings({
      {"123456789012345678", 123456789012345678.0L},
      {"-12345678901234567.8", -12345678901234567.8L},
      {"0000000000000000000000012.5", 12.5L},
      {".0000000000000000000000012", 1.2e-24L},
      {"-.", -0.0L},
      {"+", 0},
      {"\t-0.", -0.0L},
  });
}

// Where the number ends: what a strict reader checks to tell "12" from "12x".
TEST(NumberReading, SaysWhereTheNumberEnds) {
  struct End {
    const char* text;
    std::size_t end;
  };
  for (const End& c : {
           End{"12.5e-3x", 7}, End{"  -3/4", 4}, End{"&HFFz", 4}, End{"&17", 3}, End{"&H10000", 7},
           End{"1E", 2}, End{"1e+", 3}, End{"1.2.3", 3}, End{"-0", 2}, End{"5.", 2},
           End{"12345678901234567890123x", 23}, End{"1E99999,", 7},
           // No digit of a number: it ends nowhere.
           End{"", 0}, End{"-", 0}, End{".", 0}, End{"&H", 0}, End{"x", 0}, End{"E5", 0}, End{".e5", 0},
       }) {
    EXPECT_EQ(read_number(c.text).end, c.end) << '"' << c.text << '"';
  }
  EXPECT_EQ(read_number("12.5e-3x").value, number_reading("12.5e-3x"));
}

}  // namespace
}  // namespace synthdiv::numtext
