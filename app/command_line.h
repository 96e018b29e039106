#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_words.h"

namespace synthdiv::app {

// What the command line asks for. Without a command the program runs on
// the terminal or in text mode, with --steps in text mode only; the two
// conventions every user tries first are answered without touching the
// terminal, and anything else is refused the same way. A command's own
// arguments are its business: "divide", "factor", "practice", "sheet" and
// "generate" read them themselves.
struct CommandLine {
  enum class Action { kRun, kHelp, kVersion, kRefuse, kDivide, kSheet, kGenerate, kPractice, kFactor };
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

// No control byte of a text from outside (an argument, a file's line) may
// reach the terminal in a message, lest an escape sequence in it act there;
// each is shown as \xNN instead. Which bytes are controls depends on the
// terminal's codeset for the C1 controls, so the rule comes in two steps.
//
// Where the text is put in a message: the C0 controls and DEL, controls in
// every codeset.  "--x\x1b[2J" -> "--x\\x1b[2J"
std::string shown_argument(std::string_view argument);

// Where main writes the message, knowing the codeset: the C1 controls. To
// a UTF-8 terminal they are U+0080 to U+009F (C2 80 to C2 9F) and the
// bytes 0x80 to 0x9F that belong to no UTF-8 character; to any other, every
// byte 0x80 to 0x9F, escaped with the rest of the UTF-8 character it stands
// in, so that nothing is cut in half. Line feeds stay.
//   "\xc2\x9b2J" -> "\\xc2\\x9b2J" in both;  "\xe2\x88\x92" (a minus sign) stays in
//   UTF-8 and is "\\xe2\\x88\\x92" elsewhere.
std::string message_for_terminal(std::string_view message, bool utf8);

// One line on standard error for `synthdiv --steps` where the full screen
// would run: the steps are text, and where they are shown.
std::string steps_refusal_text();

// One line on standard error for `synthdiv --exact`: the screen's numbers
// are its own, and where exact ones are shown.
std::string exact_refusal_text();

}  // namespace synthdiv::app
