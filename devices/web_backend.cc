#include "devices/web_backend.h"

namespace synthdiv::devices {

KeyEvent WebBackend::wait_for_key(const Screen& screen, Wait wait) {
  if (closed_) return end_of_input();
  if (pacer_.should_draw([this] { return key_waiting(); }, [this] { return page_.now(); })) {
    page_.show(writer_.draw(screen, wait == Wait::kLine, kRows), wait);
    // Mid-paste: without a turn the browser would draw nothing until the
    // paste is over, and answer no event meanwhile.
    if (key_waiting()) page_.let_browser_run();
  }
  for (;;) {
    if (std::optional<KeyEvent> key = decoder_.next_key()) return *key;
    std::optional<std::string> bytes = page_.next_input(decoder_.time_left(page_.now()));
    if (bytes) {
      decoder_.feed(*bytes, page_.now());
    } else {
      // Only silence settles a lone Esc or a sequence cut short.
      decoder_.advance_time(page_.now());
    }
  }
}

void WebBackend::close(const Screen& screen) {
  if (closed_) return;
  closed_ = true;
  page_.end(writer_.draw(screen, false, kRows));
}

}  // namespace synthdiv::devices
