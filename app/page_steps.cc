#include "app/page_steps.h"

namespace synthdiv::app {

PageSteps::PageSteps(console::Backend& page, std::function<void(std::string_view)> show)
    : page_(page), show_(std::move(show)) {}

console::KeyEvent PageSteps::wait_for_key(const console::Screen& screen, console::Wait wait) {
  if (wait == console::Wait::kKey) {
    show_(divisions_.steps_at_pause());
    showing_ = true;
    return page_.wait_for_key(screen, wait);
  }
  if (showing_) {
    show_("");  // the division has gone from the screen
    showing_ = false;
  }
  const console::KeyEvent key = page_.wait_for_key(screen, wait);
  divisions_.see(screen, key);
  return key;
}

// The panel was emptied when the program went on to the next root.
void PageSteps::close(const console::Screen& screen) { page_.close(screen); }

}  // namespace synthdiv::app
