#pragma once

// An exact operation given an argument it cannot take stops the program
// with the fatal error report. It throws this; the main loop catches it,
// writes the report and ends the run. A text that is not a number is no
// such failure: reading says so in its result (number_reading.h).

namespace synthdiv::exact {

// Where exact raised it; the number appears in the report, so every check
// has its own.
enum class FailingPlace : int {
  kQuotient = 3010,     // a division by 0
  kFraction = 3020,     // a fraction made with the denominator 0
  kDecimalText = 3030,  // the decimal text of a value whose decimal never ends
};

struct FatalError {
  int code;  // 11: a division by 0; 5: an argument out of range
  FailingPlace place;
};

inline constexpr int kDivisionByZeroCode = 11;
inline constexpr int kArgumentOutOfRangeCode = 5;

}  // namespace synthdiv::exact
