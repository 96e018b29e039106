#include <unistd.h>

#include "app/main_loop.h"
#include "console/console.h"
#include "console/headless_backend.h"
#include "console/terminal_backend.h"

// The only place that chooses a backend: a real terminal when both ends are
// one, otherwise plain text for pipes, scripts and screen readers.
int main() {
  using namespace synthdiv;
  if (console::TerminalBackend::usable(STDIN_FILENO, STDOUT_FILENO)) {
    console::TerminalBackend backend(STDIN_FILENO, STDOUT_FILENO);
    console::Console screen(backend);
    return app::run_main_loop(screen);
  }
  console::HeadlessBackend backend(STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO);
  console::Console screen(backend);
  const int status = app::run_main_loop(screen);
  return backend.exit_status(status);
}
