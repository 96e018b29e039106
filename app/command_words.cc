/*
 * Sorts a command's arguments into options and plain words against the table of options that
 * command knows, keeping the first mistake as text. A command looks at help first, then at the
 * error, which usage_error makes into its result, and only then asks has and value. Names, values
 * and words are views, so the arguments must outlive the result.
 */
#include "app/command_words.h"

#include <algorithm>

#include "app/command_line.h"
#include "division/quoted_text.h"

namespace synthdiv::app {

// The line must come without a line feed of its own, which would be shown as \x0a.
CommandResult usage_error(std::string_view line) {
  return {"synthdiv: " + shown_argument(line) + "\n", kUsageStatus};
}

bool CommandWords::has(std::string_view name) const {
  return std::any_of(options.begin(), options.end(), [&](const auto& option) { return option.first == name; });
}

// Going on to the end makes the last one given win. An option without a value yields an empty
// view, and one not given yields nothing.
std::optional<std::string_view> CommandWords::value(std::string_view name) const {
  std::optional<std::string_view> found;
  for (const auto& [given, value] : options) {
    if (given == name) found = value;
  }
  return found;
}

CommandWords read_command_words(std::string_view command, std::span<const std::string_view> arguments,
                                std::span<const KnownOption> known) {
  CommandWords read;
  read.words.reserve(arguments.size());  // one allocation however many words a command is given
  bool options_end = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (options_end || !(argument.starts_with("--") || argument == "-h")) {
      read.words.push_back(argument);
      continue;
    }
    if (argument == "--") {
      options_end = true;
      continue;
    }
    if (argument == "--help" || argument == "-h") {
      read.help = true;
      continue;
    }
    const std::size_t equals = argument.find('=');
    // Without '=' this is the whole argument. Only the first '=' splits, so "--title=a=b" has the
    // value "a=b".
    const std::string_view name = argument.substr(0, equals);
    const auto option = std::find_if(known.begin(), known.end(), [&](const KnownOption& o) { return o.name == name; });
    // The first mistake is the one told; help still wins over it.
    if (!read.error.empty()) continue;
    if (option == known.end()) {
      read.error = "unknown option " + division::quoted(argument, '\'') + " for " + std::string(command) + " (try 'synthdiv " +
                   std::string(command) + " --help')";
    } else if (!option->takes_value && equals != std::string_view::npos) {
      read.error = std::string(name) + " takes no value";
    } else if (!option->takes_value) {
      read.options.emplace_back(name, "");
    } else if (equals != std::string_view::npos) {
      read.options.emplace_back(name, argument.substr(equals + 1));
    } else if (i + 1 == arguments.size()) {
      read.error = std::string(name) + " needs a value after it";
    } else {
      // Stepping over the value keeps it from being read as an option: "--title --steps" sets the
      // title and not --steps.
      read.options.emplace_back(name, arguments[++i]);
    }
  }
  if (read.help) read.error.clear();
  return read;
}

}  // namespace synthdiv::app
