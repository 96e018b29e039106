#pragma once

// A number operation given an argument it cannot take stops the program
// with the fatal error report. It throws this; the main loop catches it,
// writes the report and ends the run.

namespace synthdiv::numtext {

// Where numtext raised it; the number appears in the report, so every
// check has its own.
enum class FailingPlace : int {
  kFirstCharacters = 2010,      // a number field of negative width
  kCanonicalNumberText = 2040,  // a value that is not finite
  kFormatWithMask = 2050,       // a mask without a digit position
};

struct FatalError {
  int code;  // 5: an argument out of range; 6: a value that is not finite
  FailingPlace place;
};

}  // namespace synthdiv::numtext
