#pragma once

#include <span>
#include <string>
#include <string_view>

namespace synthdiv::app {

// What the command line asks for. The program takes no arguments; the two
// conventions every user tries first are answered without touching the
// terminal, and anything else is refused the same way.
struct CommandLine {
  enum class Action { kRun, kHelp, kVersion, kRefuse };
  Action action = Action::kRun;
  std::string refused;  // the first argument that is not understood
};

// `arguments` leaves out the program's own name.
CommandLine read_command_line(std::span<const std::string_view> arguments);

// The texts main prints for each action; each ends in a line feed.
std::string usage_text();
std::string version_text();
// One line on standard error: the argument, then where to look.
std::string refusal_text(std::string_view argument);

// The exit status for a command line that is refused.
inline constexpr int kUsageStatus = 2;

}  // namespace synthdiv::app
