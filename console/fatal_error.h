#pragma once

// A console operation given an argument out of range stops the program with
// the fatal error report. It throws this; the main loop catches it, writes
// the report and ends the run.

namespace synthdiv::console {

// Where the console raised it; the number appears in the report.
enum class FailingPlace : int {
  kSetCursorPosition = 1010,
};

struct FatalError {
  int code;  // 5: an argument out of range
  FailingPlace place;
};

}  // namespace synthdiv::console
