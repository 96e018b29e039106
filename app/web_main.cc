#include "app/main_loop.h"
#include "devices/browser_page.h"
#include "console/console.h"
#include "devices/web_backend.h"

// The program in a browser tab: the page's terminal emulator is the only
// device there is.
int main() {
  using namespace synthdiv;
  devices::BrowserPage page;
  devices::WebBackend backend(page);
  console::Console screen(backend);
  return app::run_main_loop(screen);
}
