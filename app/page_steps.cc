#include "app/page_steps.h"

#include "app/divide_command.h"

namespace synthdiv::app {

PageSteps::PageSteps(console::Backend& page, std::function<void(std::string_view)> show)
    : page_(page), show_(std::move(show)) {}

DivisionShown PageSteps::division_shown() {
  return [this](const division::CoefficientList& coefficients, int count, const numtext::Real& root) {
    show_(steps_after_screen(coefficients, count, root));
    showing_ = true;
  };
}

console::KeyEvent PageSteps::wait_for_key(const console::Screen& screen, console::Wait wait) {
  if (wait == console::Wait::kLine && showing_) {
    show_("");  // the division has gone from the screen
    showing_ = false;
  }
  return page_.wait_for_key(screen, wait);
}

// The panel was emptied when the program went on to the next root.
void PageSteps::close(const console::Screen& screen) { page_.close(screen); }

}  // namespace synthdiv::app
