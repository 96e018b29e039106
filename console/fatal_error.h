#pragma once

// A failing operation (an argument out of range) stops the program with the
// fatal error report. Operations deep in the call tree throw this; the main
// loop catches it, writes the report on the screen and ends the run.

namespace synthdiv {

// Where a fatal error was raised. Every place that can fail has its own
// number, so the report tells a developer exactly which check fired.
enum class FailingPlace : int {
  kSetCursorPosition = 1010,
  kFirstCharacters = 2010,
  kRestFromPosition = 2020,
  kPositionOf = 2030,
  kCanonicalNumberText = 2040,
  kFormatWithMask = 2050,
  kReplaceCharacters = 2060,
};

struct FatalError {
  int code;             // 5 argument out of range, 6 not finite, 14 storage
  FailingPlace place;
};

}  // namespace synthdiv
