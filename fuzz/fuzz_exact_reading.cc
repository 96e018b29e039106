// Arbitrary bytes as one number read exactly: a text either reads or gets
// an error of the floor, and every number read is written in texts that
// read back to the same value.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "exact/number_reading.h"
#include "exact/rational_text.h"
#include "fuzz/fuzz_check.h"

using synthdiv::exact::Notation;
using synthdiv::exact::NumberReading;
using synthdiv::exact::Rational;
using synthdiv::exact::ReadingError;
using synthdiv::exact::WrittenNumber;

namespace {

const WrittenNumber* number_of(const NumberReading& reading) { return std::get_if<WrittenNumber>(&reading); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const NumberReading reading = synthdiv::exact::read_number(text);
  const WrittenNumber* number = number_of(reading);
  if (!number) {
    FUZZ_CHECK(std::get<ReadingError>(reading).message.front() == '"');
    return 0;
  }
  const Rational& value = number->value;
  FUZZ_CHECK(value.denominator() > 0);

  // The text kept reads as itself.
  const NumberReading again = synthdiv::exact::read_number(number->text);
  FUZZ_CHECK(number_of(again) && number_of(again)->value == value && number_of(again)->text == number->text &&
             number_of(again)->notation == number->notation);

  // Lowest terms read back, always.
  const NumberReading from_fraction = synthdiv::exact::read_number(synthdiv::exact::fraction_text(value));
  FUZZ_CHECK(number_of(from_fraction) && number_of(from_fraction)->value == value);

  // A number in decimal notation ends, and its decimal reads back. So does
  // that of a fraction, unless it has more digits than any number may.
  if (number->notation == Notation::kDecimal) FUZZ_CHECK(synthdiv::exact::terminates(value));
  if (synthdiv::exact::terminates(value)) {
    const std::string decimal = synthdiv::exact::decimal_text(value);
    FUZZ_CHECK(decimal.find_first_of("eE/") == std::string::npos);
    FUZZ_CHECK(decimal.find('.') == std::string::npos || decimal.back() != '0');
    const NumberReading from_decimal = synthdiv::exact::read_number(decimal);
    if (const WrittenNumber* back = number_of(from_decimal)) {
      FUZZ_CHECK(back->value == value && back->notation == Notation::kDecimal);
    } else {
      FUZZ_CHECK(number->notation == Notation::kFraction &&
                 std::get<ReadingError>(from_decimal).kind == ReadingError::Kind::kTooManyDigits);
    }
  }

  // The arithmetic undoes itself on values of any size.
  FUZZ_CHECK((value + 1) - 1 == value);
  FUZZ_CHECK((value * 3) / 3 == value);
  FUZZ_CHECK(value - value == 0);
  if (value.sign() != 0) FUZZ_CHECK(value / value == 1 && (1 / value) * value == 1);
  FUZZ_CHECK((value < value + 1) && (-value).sign() == -value.sign());
  return 0;
}
