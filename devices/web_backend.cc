#include "devices/web_backend.h"

namespace synthdiv::devices {

using console::KeyEvent;
using console::Screen;
using console::Wait;
using console::end_of_input;
using console::kRows;
KeyEvent WebBackend::wait_for_key(const Screen& screen, Wait wait) {
  if (closed_) return end_of_input();
  page_.show(writer_.draw(screen, wait == Wait::kLine, kRows), wait);
  for (;;) {
    if (std::optional<KeyEvent> key = decoder_.next_key()) return *key;
    std::optional<std::string> bytes = page_.next_input(decoder_.time_left(KeyDecoder::Clock::now()));
    if (bytes) {
      decoder_.feed(*bytes, KeyDecoder::Clock::now());
    } else {
      // Only silence settles a lone Esc or a sequence cut short.
      decoder_.advance_time(KeyDecoder::Clock::now());
    }
  }
}

void WebBackend::close(const Screen& screen) {
  if (closed_) return;
  closed_ = true;
  // The last screen stays, with the cursor shown where the model leaves it,
  // as a terminal is given back.
  page_.end(writer_.draw(screen, true, kRows));
}

}  // namespace synthdiv::devices
