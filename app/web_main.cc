#include "app/main_loop.h"
#include "console/browser_page.h"
#include "console/console.h"
#include "console/web_backend.h"

// The program in a browser tab: the page's terminal emulator is the only
// device there is.
int main() {
  using namespace synthdiv;
  console::BrowserPage page;
  console::WebBackend backend(page);
  console::Console screen(backend);
  return app::run_main_loop(screen);
}
