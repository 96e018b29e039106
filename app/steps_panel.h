#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "app/main_loop.h"
#include "console/backend.h"

namespace synthdiv::app {

// The page's steps panel: in front of the page's backend, it hands the
// steps of each division the main loop tells it of to `show` when the
// division stands at its pause, and the empty text once the next line is
// being typed. A division that a paste passes through, with the next key
// already waiting (`key_waiting`), gets no steps: no one could read them,
// and writing them for each division would slow a long paste down.
class StepsPanel : public console::Backend {
 public:
  StepsPanel(console::Backend& page, std::function<void(std::string_view)> show,
            std::function<bool()> key_waiting);

  // What the main loop calls for each division it shows.
  DivisionShown division_shown();

  console::KeyEvent wait_for_key(const console::Screen& screen, console::Wait wait) override;
  void close(const console::Screen& screen) override;

 private:
  console::Backend& page_;
  std::function<void(std::string_view)> show_;
  std::function<bool()> key_waiting_;
  std::optional<division::Division> shown_;  // told of, its steps not written yet
  bool showing_ = false;
};

}  // namespace synthdiv::app
