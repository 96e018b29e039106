#include <emscripten.h>

#include <string_view>

#include "app/main_loop.h"
#include "app/steps_panel.h"
#include "devices/browser_page.h"
#include "console/console.h"
#include "devices/web_backend.h"

// The steps of the division on the screen, to the page's steps panel: as
// the screen worked them out, and in exact numbers (empty where the typed
// numbers have none).
EM_JS(void, page_show_steps, (const char* text, int length, const char* exact, int exact_length), {
  Module.synthdivHost.steps(UTF8ToString(text, length), UTF8ToString(exact, exact_length));
});

// The program in a browser tab: the page's terminal emulator is the only
// device there is, with the steps panel under it.
int main() {
  using namespace synthdiv;
  devices::BrowserPage page;
  devices::WebBackend backend(page);
  app::StepsPanel with_steps(
      backend,
      [](std::string_view steps, std::string_view exact) {
        page_show_steps(steps.data(), static_cast<int>(steps.size()), exact.data(), static_cast<int>(exact.size()));
      },
      [&backend] { return backend.key_waiting(); });
  console::Console screen(with_steps);
  return app::run_main_loop(screen, with_steps.division_shown());
}
