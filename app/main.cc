#include <unistd.h>

#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/main_loop.h"
#include "devices/codeset.h"
#include "console/console.h"
#include "devices/fd_io.h"
#include "devices/headless_backend.h"
#include "devices/terminal_backend.h"

namespace {

using namespace synthdiv;

// A terminal that cannot move its cursor: an editor's shell buffer, some IDE
// consoles. An unset or empty TERM is not taken as one: every terminal in
// use today understands the cursor sequences.
bool dumb_terminal() {
  const char* term = std::getenv("TERM");
  return term != nullptr && std::string_view(term) == "dumb";
}

// Plain text, for pipes, scripts, screen readers and dumb terminals; a
// failed read or write turns the run's status into 1.
int run_headless(devices::Codeset codeset) {
  devices::HeadlessBackend backend(STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO, codeset);
  console::Console screen(backend);
  return backend.exit_status(app::run_main_loop(screen));
}

// The only place that chooses a backend: a real terminal when both ends are
// one and it can move its cursor; otherwise plain text. Pipes and files carry
// UTF-8 whatever the locale; plain text shown on a terminal (a dumb one, or
// one whose keys come from a file) is in that terminal's codeset.
int run() {
  if (!devices::TerminalBackend::usable(STDIN_FILENO, STDOUT_FILENO)) {
    return run_headless(::isatty(STDOUT_FILENO) == 1 ? devices::codeset_of_environment() : devices::Codeset::kUtf8);
  }
  const devices::Codeset codeset = devices::codeset_of_environment();
  if (dumb_terminal()) return run_headless(codeset);
  devices::TerminalBackend backend(STDIN_FILENO, STDOUT_FILENO, codeset);
  console::Console screen(backend);
  return backend.exit_status(app::run_main_loop(screen));
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const app::CommandLine line = app::read_command_line(arguments);
  // Answered before the terminal is touched, so `synthdiv --help` never
  // clears the screen.
  switch (line.action) {
    case app::CommandLine::Action::kHelp:
      return devices::write_all(STDOUT_FILENO, app::usage_text()) == 0 ? 0 : 1;
    case app::CommandLine::Action::kVersion:
      return devices::write_all(STDOUT_FILENO, app::version_text()) == 0 ? 0 : 1;
    case app::CommandLine::Action::kRefuse:
      devices::write_all(STDERR_FILENO, app::refusal_text(line.refused));
      return app::kUsageStatus;
    case app::CommandLine::Action::kRun:
      break;
  }
  return run();
}
