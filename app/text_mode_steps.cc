#include "app/text_mode_steps.h"

namespace synthdiv::app {

TextModeSteps::TextModeSteps(console::Backend& keys, std::function<bool(std::string_view)> write,
                             console::ScreenToText screen_text)
    : keys_(keys), write_(std::move(write)), screen_text_(std::move(screen_text)) {}

DivisionShown TextModeSteps::division_shown() {
  return [this](const division::Division& division, const TypedTexts&) { steps_ = steps_after_screen(division); };
}

console::KeyEvent TextModeSteps::wait_for_key(const console::Screen& screen, console::Wait wait) {
  if (stopped_) return console::end_of_input();
  if (wait == console::Wait::kLine) return keys_.wait_for_key(screen, wait);
  print(screen, steps_);
  if (stopped_) return console::end_of_input();
  // The screen is out already: the backend is asked for a key alone.
  return keys_.wait_for_key(screen, console::Wait::kLine);
}

void TextModeSteps::close(const console::Screen& screen) {
  if (!stopped_) print(screen, "");
  stopped_ = true;
}

// As text mode prints its screens: a line holding a form feed between two.
void TextModeSteps::print(const console::Screen& screen, const std::string& steps) {
  std::string out = printed_ ? "\f\n" : "";
  printed_ = true;
  out += screen_text_(screen);
  out += steps;
  // Nobody sees what comes next: end the run instead of dividing into the void.
  if (!write_(out)) stopped_ = true;
}

}  // namespace synthdiv::app
