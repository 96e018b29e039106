// The program as `main` builds it on a terminal, except that the result
// pause fails the way an operation out of range does. Ordinary input cannot
// make the program fail, so this is how the end-to-end tests see a fatal
// error report reach a real terminal and the shell come after it.
#include <unistd.h>

#include "app/main_loop.h"
#include "devices/codeset.h"
#include "console/console.h"
#include "console/fatal_error.h"
#include "devices/terminal_backend.h"

namespace {

using namespace synthdiv;

class FailingAtThePause : public console::Backend {
 public:
  explicit FailingAtThePause(console::Backend& inner) : inner_(inner) {}

  console::KeyEvent wait_for_key(const console::Screen& screen, console::Wait wait) override {
    if (wait == console::Wait::kKey) throw console::FatalError{5, console::FailingPlace::kSetCursorPosition};
    return inner_.wait_for_key(screen, wait);
  }
  void close(const console::Screen& screen) override { inner_.close(screen); }

 private:
  console::Backend& inner_;
};

}  // namespace

int main() {
  devices::TerminalBackend terminal(STDIN_FILENO, STDOUT_FILENO, devices::codeset_of_environment());
  FailingAtThePause backend(terminal);
  console::Console screen(backend);
  return app::run_main_loop(screen);
}
