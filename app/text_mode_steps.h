#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/divide_command.h"
#include "console/backend.h"
#include "division/tableau.h"

namespace synthdiv::app {

// Text mode with the steps in words after each division's screen. It
// stands in front of the text-mode backend and takes its keys from it, but
// prints the screens itself, each followed by its steps, so that a person
// in line mode reads the steps before pressing the key that goes on.
//
// The steps need the division's numbers in full, which the screen's narrow
// fields do not show. They come from the lines as typed: the typed
// characters stand on the screen from where the line began to the cursor
// when Enter comes (a line holds at most 255, so its echo never scrolls).
// Read as the main loop reads them, the lines before the first division are
// its coefficients and its root; after that each division has its own root.
class TextModeSteps : public console::Backend {
 public:
  // `write` puts text on the output and says whether it could.
  TextModeSteps(console::Backend& keys, std::function<bool(std::string_view)> write, ScreenText screen_text);

  console::KeyEvent wait_for_key(const console::Screen& screen, console::Wait wait) override;
  void close(const console::Screen& screen) override;

 private:
  void print(const console::Screen& screen, const std::string& steps);
  std::string steps_of_this_division();

  console::Backend& keys_;
  std::function<bool(std::string_view)> write_;
  ScreenText screen_text_;
  bool line_open_ = false;
  int line_start_ = 0;  // the cell where the line's echo begins, counted from the top left
  std::vector<std::string> entered_;  // every line that was not empty, as read line gives it
  division::CoefficientList coefficients_{};
  int count_ = -1;  // known from the first division on
  bool printed_ = false;
  bool stopped_ = false;
};

}  // namespace synthdiv::app
