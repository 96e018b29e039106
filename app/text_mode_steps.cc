#include "app/text_mode_steps.h"

#include <algorithm>

#include "console/console.h"
#include "division/entry_fields.h"
#include "numtext/arithmetic_faults.h"

namespace synthdiv::app {
namespace {

// The cell the next typed character goes to, counted from the top left.
int cursor_cell(const console::Screen& screen) {
  return (screen.row - 1) * console::kColumns + (screen.column - 1) + (screen.wrap_pending ? 1 : 0);
}

}  // namespace

TextModeSteps::TextModeSteps(console::Backend& keys, std::function<bool(std::string_view)> write,
                             ScreenText screen_text)
    : keys_(keys), write_(std::move(write)), screen_text_(std::move(screen_text)) {}

console::KeyEvent TextModeSteps::wait_for_key(const console::Screen& screen, console::Wait wait) {
  if (stopped_) return console::end_of_input();
  if (wait == console::Wait::kKey) {
    print(screen, steps_of_this_division());
    if (stopped_) return console::end_of_input();
    // The screen is out already: the backend is asked for a key alone.
    return keys_.wait_for_key(screen, console::Wait::kLine);
  }
  if (!line_open_) {
    line_open_ = true;
    line_start_ = cursor_cell(screen);
  }
  const console::KeyEvent key = keys_.wait_for_key(screen, wait);
  if (key == console::character_key(console::kEnter)) {
    line_open_ = false;
    const int end = std::max(cursor_cell(screen), line_start_);
    const auto* cells = reinterpret_cast<const char*>(screen.cells.data());
    const std::string text = console::line_result(std::string_view(cells + line_start_, static_cast<std::size_t>(end - line_start_)));
    if (!text.empty()) entered_.push_back(text);
  }
  return key;
}

void TextModeSteps::close(const console::Screen& screen) {
  if (!stopped_) print(screen, "");
  stopped_ = true;
}

std::string TextModeSteps::steps_of_this_division() {
  numtext::ArithmeticFaults faults;  // the values only; the run keeps its own record
  if (entered_.empty()) return "";
  if (count_ < 0) {
    count_ = std::min(static_cast<int>(entered_.size()) - 1, division::kMaxCoefficients);
    for (int k = 0; k < count_; ++k) {
      coefficients_[static_cast<std::size_t>(k)] =
          division::value_of_number_text(entered_[static_cast<std::size_t>(k)], faults);
    }
  }
  if (count_ < 1) return "";
  const numtext::Real root = division::value_of_number_text(entered_.back(), faults);
  return steps_after_screen(coefficients_, count_, root);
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
