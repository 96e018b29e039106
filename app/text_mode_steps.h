#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/divide_command.h"
#include "app/main_loop.h"
#include "console/backend.h"

namespace synthdiv::app {

// Text mode with the steps in words after each division's screen. It
// stands in front of the text-mode backend and takes its keys from it, but
// prints the screens itself, each followed by the steps of the division the
// main loop last told it of, so that a person in line mode reads the steps
// before pressing the key that goes on.
class TextModeSteps : public console::Backend {
 public:
  // `write` puts text on the output and says whether it could.
  TextModeSteps(console::Backend& keys, std::function<bool(std::string_view)> write, console::ScreenToText screen_text);

  // What the main loop calls for each division it shows.
  DivisionShown division_shown();

  console::KeyEvent wait_for_key(const console::Screen& screen, console::Wait wait) override;
  void close(const console::Screen& screen) override;

 private:
  void print(const console::Screen& screen, const std::string& steps);

  console::Backend& keys_;
  std::function<bool(std::string_view)> write_;
  console::ScreenToText screen_text_;
  std::string steps_;  // of the division on the screen
  bool printed_ = false;
  bool stopped_ = false;
};

}  // namespace synthdiv::app
