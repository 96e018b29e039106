#pragma once

// For the tests of the commands and the sheets: what they write, gathered
// in memory.

#include <string>
#include <string_view>

#include "app/command_words.h"

namespace synthdiv::app {

struct CommandRun {
  std::string output;
  std::string error;
  int status = 0;
};

// `command` is called with a writer that gathers its text.
template <class Command>
CommandRun gathered(const Command& command) {
  CommandRun run;
  const CommandResult result = command([&run](std::string_view text) {
    run.output += text;
    return true;
  });
  run.error = result.error;
  run.status = result.status;
  return run;
}

}  // namespace synthdiv::app
