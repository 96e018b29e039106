#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace synthdiv::app {

// What the command line asks for. Without a command the program runs on
// the terminal or in text mode, with --steps in text mode only; the two
// conventions every user tries first are answered without touching the
// terminal, and anything else is refused the same way. A command's own
// arguments are its business: "divide", "sheet" and "generate" read
// them themselves.
struct CommandLine {
  enum class Action { kRun, kHelp, kVersion, kRefuse, kDivide, kSheet, kGenerate };
  Action action = Action::kRun;
  bool steps = false;   // kRun: the steps in words after each division's screen
  std::string refused;  // the first argument that is not understood
  std::vector<std::string_view> command_arguments;  // a command's: the words after its name
};

// `arguments` leaves out the program's own name.
CommandLine read_command_line(std::span<const std::string_view> arguments);

// The texts main prints for each action; each ends in a line feed.
std::string usage_text();
std::string version_text();
// One line on standard error: the argument, then where to look.
std::string refusal_text(std::string_view argument);

// An argument as it may be shown on a terminal: control bytes become "?",
// so that an escape sequence in it cannot act on the user's terminal.
std::string shown_argument(std::string_view argument);

// One line on standard error for `synthdiv --steps` where the full screen
// would run: the steps are text, and where they are shown.
std::string steps_refusal_text();

// The exit status for a command line that is refused.
inline constexpr int kUsageStatus = 2;

}  // namespace synthdiv::app
