#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_loop.h"
#include "console/backend.h"

namespace synthdiv::app {

// The page's steps panel: in front of the page's backend, it hands the
// steps of each division the main loop tells it of to `show` when the
// division stands at its pause, and the empty texts once the next line is
// being typed. `show` takes them twice: as the screen worked them out, and
// in exact numbers from the texts typed (fractions as a class writes them;
// empty where a typed number has no exact value). A division that a paste
// passes through, with the next key already waiting (`key_waiting`), gets
// no steps: no one could read them, and writing them for each division
// would slow a long paste down.
class StepsPanel : public console::Backend {
 public:
  using Show = std::function<void(std::string_view screen_steps, std::string_view exact_steps)>;
  StepsPanel(console::Backend& page, Show show, std::function<bool()> key_waiting);

  // What the main loop calls for each division it shows.
  DivisionShown division_shown();

  console::KeyEvent wait_for_key(const console::Screen& screen, console::Wait wait) override;
  void close(const console::Screen& screen) override;

 private:
  struct Shown {
    division::Division division;
    std::vector<std::string> coefficients;
    std::string root;
  };

  console::Backend& page_;
  Show show_;
  std::function<bool()> key_waiting_;
  std::optional<Shown> shown_;  // told of, its steps not written yet
  bool showing_ = false;
};

// The steps of a division in exact numbers, from the texts typed for it,
// after a blank line as the screen's are; empty where a typed number has
// no exact value.
std::string exact_steps_of_typed(const std::vector<std::string>& coefficients, std::string_view root);

}  // namespace synthdiv::app
