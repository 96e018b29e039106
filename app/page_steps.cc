#include "app/page_steps.h"

#include "app/divide_command.h"

namespace synthdiv::app {

PageSteps::PageSteps(console::Backend& page, std::function<void(std::string_view)> show,
                     std::function<bool()> key_waiting)
    : page_(page), show_(std::move(show)), key_waiting_(std::move(key_waiting)) {}

DivisionShown PageSteps::division_shown() {
  return [this](const division::CoefficientList& coefficients, int count, const numtext::Real& root) {
    shown_ = Division{coefficients, count, root};
  };
}

console::KeyEvent PageSteps::wait_for_key(const console::Screen& screen, console::Wait wait) {
  if (wait == console::Wait::kKey && shown_ && !key_waiting_()) {
    show_(steps_after_screen(shown_->coefficients, shown_->count, shown_->root));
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
void PageSteps::close(const console::Screen& screen) { page_.close(screen); }

}  // namespace synthdiv::app
