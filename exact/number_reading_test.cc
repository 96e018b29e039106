/*
 * Checks read_number with tables of texts and the line each should give. shown turns either
 * outcome, a number or an error, into one string, so expect_readings compares value, notation and
 * message together. The tests go from the accepted forms through rejected words to the bounds on
 * exponents and digits. The last two look at the result's fields directly and read written texts
 * back.
 */
#include "exact/number_reading.h"

#include <gtest/gtest.h>

#include <string>

#include "exact/rational_text.h"

namespace synthdiv::exact {
namespace {

// A reading as one line: the value in lowest terms, "(fraction)" after one
// written as a fraction; or the error's message.
std::string shown(const NumberReading& reading) {
  // Past this return the variant holds a WrittenNumber, so the std::get below does not throw.
  if (const auto* error = std::get_if<ReadingError>(&reading)) return "error: " + error->message;
  const auto& number = std::get<WrittenNumber>(reading);
  return fraction_text(number.value) + (number.notation == Notation::kFraction ? " (fraction)" : "");
}

// Owns its strings because some rows are built at run time, such as a 1 followed by 4932 zeros.
struct Row {
  std::string text;
  std::string expected;
};

void expect_readings(std::initializer_list<Row> rows) {
  // The text is printed in quotes so that blanks show in a failure; EXPECT lets the remaining rows
  // run.
  for (const Row& row : rows) EXPECT_EQ(shown(read_number(row.text)), row.expected) << '"' << row.text << '"';
}

// The digits are read as one run and scaled by a power of ten: "12.5e-3" has the run 125 and the
// scale -3 - 1 = -4, so 125/10000 = 1/80. An exponent letter without digits counts as the exponent
// 0.
TEST(ExactReading, DecimalsAndWholeNumbersAsWritten) {
  expect_readings({
      {"0.1", "1/10"},
      {"-2.5e1", "-25"},
      {"1e-3", "1/1000"},
      {"3", "3"},
      {"+5", "5"},
      {"-0", "0"},
      {"-0.000", "0"},
      {".5", "1/2"},
      {"5.", "5"},
      {"+.5", "1/2"},
      {"00.50", "1/2"},
      {"-.5e1", "-5"},
      {"1.e2", "100"},
      {"12.5e-3", "1/80"},
      {"1D3", "1000"},
      {"1d-2", "1/100"},
      {"1E+2", "100"},
      // The exponent's letter may stand alone, as the entry fields read it.
      {"1e", "1"},
      {"2.5E-", "5/2"},
      {"123456789012345678901234567890", "123456789012345678901234567890"},
      {"0.333333333333333333333333", "333333333333333333333333/1000000000000000000000000"},
      {"  1.5\t\r\n", "3/2"},
  });
}

// The limit is on the value, not on the count of digits, so "&H0000FFFF" reads while "&H10000",
// 65536, does not. From 32768 up, 65536 is subtracted: "&H8000" gives 32768 - 65536 = -32768.
TEST(ExactReading, HexOctalAndBinaryAreSixteenBitsTwosComplement) {
  expect_readings({
      {"&H1F", "31"},
      {"&h1f", "31"},
      {"&B101", "5"},
      {"&O17", "15"},
      {"&o17", "15"},
      {"&Q17", "15"},
      {"&17", "15"},
      {"&H7FFF", "32767"},
      {"&H8000", "-32768"},
      {"&HFFFF", "-1"},
      {"&H0000FFFF", "-1"},
      {"&O177777", "-1"},
      {"&B1111111111111111", "-1"},
      {"&H10000", "error: \"&H10000\": more than the 16 bits of the &H, &O and &B forms"},
      {"&O200000", "error: \"&O200000\": more than the 16 bits of the &H, &O and &B forms"},
      {"&B10000000000000000", "error: \"&B10000000000000000\": more than the 16 bits of the &H, &O and &B forms"},
  });
}

// The notation follows the way a number was written, so "4/2" stays a fraction though its value is
// whole. An exponent belongs to its own part: "1/2e-3" is 1 divided by 0.002, which is 500.
TEST(ExactReading, Fractions) {
  expect_readings({
      {"1/3", "1/3 (fraction)"},
      {"-2/7", "-2/7 (fraction)"},
      {"2/-7", "-2/7 (fraction)"},
      {"-1/-2", "1/2 (fraction)"},
      {"1/+2", "1/2 (fraction)"},
      {"6/4", "3/2 (fraction)"},
      {"4/2", "2 (fraction)"},
      {"0/5", "0 (fraction)"},
      {"0.5/0.25", "2 (fraction)"},
      {"1e3/1e-3", "1000000 (fraction)"},
      {"1/2e-3", "500 (fraction)"},
      {"&H1F/&B10", "31/2 (fraction)"},
      {"&HFFFF/3", "-1/3 (fraction)"},
      {" -3/4 ", "-3/4 (fraction)"},
  });
}

TEST(ExactReading, AWordThatIsNotWhollyANumberIsAnError) {
  // Blanks are allowed only around the whole word, and a sign may not stand before an & form.
  // These texts are short enough for the message to quote them in full.
  for (const char* text : {"", "12x", "x", "1,5", "1 2", "3/", "3/ 4", "3 /4", "/4", "- 5", "+-5", "--5",
                           "-&H1F", "1/-&H2", "1/2/3", ".", "-", "-.", "e5", ".e5", "1e5e5", "1..2", "1.2.3",
                           "1e2.5", "&", "&H", "&Hx", "&O8", "&B2", "&HFFz", "1e5x", "0x1F", "\xc2\xbd", "1\x1b[2J"}) {
    EXPECT_EQ(shown(read_number(text)), "error: \"" + std::string(text) + "\" is not a number") << '"' << text << '"';
  }
  // Named as written, without the blanks around it.
  EXPECT_EQ(shown(read_number("  12x \t")), "error: \"12x\" is not a number");
  // Blanks alone are trimmed to an empty word, which is then named as "".
  EXPECT_EQ(shown(read_number(" \t ")), "error: \"\" is not a number");
}

// The divisor is tested by its value once it has been read, so a zero with a sign, decimals or an
// exponent is caught too, and "0/0" gets the same error.
TEST(ExactReading, AFractionsDivisorOfZeroIsAnError) {
  expect_readings({
      {"1/0", "error: \"1/0\" has a divisor of 0"},
      {"0/0", "error: \"0/0\" has a divisor of 0"},
      {"3/-0.00e7", "error: \"3/-0.00e7\" has a divisor of 0"},
      {"1/&H0", "error: \"1/&H0\" has a divisor of 0"},
  });
}

// The exponent is checked before the digits are looked at, which is why "0e5000" fails though its
// value would be 0. Reading saturates at 4933, so an exponent of any length cannot overflow.
// "-0.001e4932" passes: its scale is 4932 - 3 = 4929.
TEST(ExactReading, ExponentsUpToTheBound) {
  const std::string ten_to_4932 = "1" + std::string(4932, '0');
  expect_readings({
      {"1e4932", ten_to_4932},
      {"1e+04932", ten_to_4932},
      {"1e-4932", "1/" + ten_to_4932},
      {"-0.001e4932", "-1" + std::string(4929, '0')},
      {"1e4933", "error: \"1e4933\": the exponent is more than 4932"},
      {"1e5000", "error: \"1e5000\": the exponent is more than 4932"},
      {"1e-4933", "error: \"1e-4933\": the exponent is less than -4932"},
      {"1e99999999999999999999999", "error: \"1e99999999999999999999999\": the exponent is more than 4932"},
      // The bound is on the exponent as written, whatever the value.
      {"0e5000", "error: \"0e5000\": the exponent is more than 4932"},
      {"1/1e5000", "error: \"1/1e5000\": the exponent is more than 4932"},
  });
}

TEST(ExactReading, DigitsUpToTheBound) {
  // Exactly at the bound; one more 9 below passes it.
  const std::string nines(10000, '9');
  const std::string ten_thousand_places = "0." + std::string(9998, '0') + "1";  // 10000 digits with the 0 in front
  // A text over 40 bytes is quoted by its first 30 and an ellipsis; these are plain ASCII, so the
  // cut falls at exactly 30.
  const auto expect_too_many = [](const std::string& text, const std::string& what) {
    EXPECT_EQ(shown(read_number(text)), "error: \"" + text.substr(0, 30) + "...\": " + what) << text.substr(0, 40);
  };
  EXPECT_EQ(shown(read_number(nines)), nines);
  EXPECT_EQ(shown(read_number(ten_thousand_places)), "1/1" + std::string(9999, '0'));
  expect_too_many(nines + "9", "written out in full it has more than 10000 digits");
  // One more decimal place makes 10000 places, and the 0 before the point is the 10001st digit.
  expect_too_many("0.0" + ten_thousand_places.substr(2), "written out in full it has more than 10000 digits");
  // This is 10^(5068 + 4932) = 10^10000, which has 10001 digits, though both the exponent and the
  // text's length are within bounds.
  expect_too_many("1" + std::string(5068, '0') + "e4932", "written out in full it has more than 10000 digits");
  // Zeros in front and at the end of the decimals say nothing and cost nothing.
  EXPECT_EQ(shown(read_number(std::string(100000, '0') + "7." + std::string(100000, '0'))), "7");
  // Each part in bounds, their quotient not.
  const std::string big_part = "1" + std::string(200, '0') + "e4932";
  // big_part is 10^5132, with 5133 digits. Divided by 10^-4932 it becomes 10^10064, with 10065
  // digits; the next line turns the quotient over, so the denominator is the one too long.
  expect_too_many(big_part + "/1e-4932", "in lowest terms its numerator has more than 10000 digits");
  expect_too_many("1e-4932/" + big_part, "in lowest terms its denominator has more than 10000 digits");
  // 10^9864 has 9865 digits, so a quotient longer than either of its parts is still accepted when
  // it stays within the bound.
  EXPECT_EQ(shown(read_number("1e4932/1e-4932")), "1" + std::string(9864, '0') + " (fraction)");
}

TEST(ExactReading, KeepsTheTextAsWritten) {
  const auto number = std::get<WrittenNumber>(read_number(" \t-2.50e1\n"));
  // The 0 at the end of the decimals is kept here, though the value, -25, no longer shows it.
  EXPECT_EQ(number.text, "-2.50e1");
  EXPECT_EQ(number.notation, Notation::kDecimal);
  EXPECT_EQ(number.value, -25);
  EXPECT_EQ(std::get<WrittenNumber>(read_number("&H1F")).notation, Notation::kDecimal);
  const auto error = std::get<ReadingError>(read_number("1/0"));
  EXPECT_EQ(error.kind, ReadingError::Kind::kZeroDivisor);
}

TEST(ExactReading, WrittenTextsReadBackToTheSameValue) {
  for (const char* text : {"0.1", "-2.5e1", "1e-3", "1/3", "-26/27", "&HFFFF", "1e4932", "-1e-4932", "7e100/16",
                           "1e4932/3", "0.000125"}) {
    const auto number = std::get<WrittenNumber>(read_number(text));
    // Only values are compared, because the notation can change: "0.1" has the fraction text
    // "1/10", which reads back as a fraction.
    EXPECT_EQ(std::get<WrittenNumber>(read_number(fraction_text(number.value))).value, number.value) << text;
    // 1/3, -26/27 and 1e4932/3 have decimals that never end, so they have no decimal text to read
    // back.
    if (terminates(number.value)) {
      EXPECT_EQ(std::get<WrittenNumber>(read_number(decimal_text(number.value))).value, number.value) << text;
    }
  }
}

}  // namespace
}  // namespace synthdiv::exact
