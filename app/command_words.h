#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace synthdiv::app {

// Where a command's text goes, piece by piece as it is made, so that no
// command holds its whole output; false once a write failed, and the
// command then stops. main gives it.
using WriteText = std::function<bool(std::string_view text)>;

// How a command ended: the lines for standard error, and the status. A
// command finds every mistake of its input before it writes anything, so
// an error comes with nothing written: an answer is given whole or not at
// all.
struct CommandResult {
  std::string error;
  int status = 0;
};

// The exit status for a command line that is refused.
inline constexpr int kUsageStatus = 2;

// A refused command line: its one line on standard error, control bytes of
// the outside text shown escaped.
CommandResult usage_error(std::string_view line);

// An option a command knows: "--steps", or "--title" with a value after it
// ("--title TEXT" or "--title=TEXT").
struct KnownOption {
  std::string_view name;
  bool takes_value = false;
};

// A command's words, read by the one rule every command follows: an option
// starts with "--" and may stand anywhere; "--" ends the options, so that
// every word after it is the command's own; "--help" and "-h" ask for the
// command's help, whatever else stands there. Any other word, "-2" and "-"
// included, is the command's, in order.
struct CommandWords {
  bool help = false;
  std::vector<std::string_view> words;
  std::string error;  // the refusal, without "synthdiv: " and the line feed

  bool has(std::string_view name) const;
  // The value the option was given last, if it was given.
  std::optional<std::string_view> value(std::string_view name) const;

  std::vector<std::pair<std::string_view, std::string_view>> options;  // as given
};

// `command` names the command in an error ("unknown option '--x' for sheet
// (try 'synthdiv sheet --help')").
CommandWords read_command_words(std::string_view command, std::span<const std::string_view> arguments,
                                std::span<const KnownOption> known);

}  // namespace synthdiv::app
