#include "app/steps_panel.h"

#include "app/divide_command.h"

namespace synthdiv::app {

StepsPanel::StepsPanel(console::Backend& page, std::function<void(std::string_view)> show,
                     std::function<bool()> key_waiting)
    : page_(page), show_(std::move(show)), key_waiting_(std::move(key_waiting)) {}

DivisionShown StepsPanel::division_shown() {
  return [this](const division::Division& division) { shown_ = division; };
}

console::KeyEvent StepsPanel::wait_for_key(const console::Screen& screen, console::Wait wait) {
  if (wait == console::Wait::kKey && shown_ && !key_waiting_()) {
    show_(steps_after_screen(*shown_));
    showing_ = true;
  }
  if (wait == console::Wait::kLine) {
    shown_.reset();
    if (showing_) {
      show_("");  // the division has gone from the screen
      showing_ = false;
    }
  }
  return page_.wait_for_key(screen, wait);
}

// The panel was emptied when the program went on to the next root.
void StepsPanel::close(const console::Screen& screen) { page_.close(screen); }

}  // namespace synthdiv::app
