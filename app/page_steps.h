#pragma once

#include <functional>
#include <string_view>

#include "app/main_loop.h"
#include "console/backend.h"

namespace synthdiv::app {

// The page's steps panel: in front of the page's backend, it hands the
// steps of each division the main loop tells it of to `show`, and the empty
// text once the next line is being typed.
class PageSteps : public console::Backend {
 public:
  PageSteps(console::Backend& page, std::function<void(std::string_view)> show);

  // What the main loop calls for each division it shows.
  DivisionShown division_shown();

  console::KeyEvent wait_for_key(const console::Screen& screen, console::Wait wait) override;
  void close(const console::Screen& screen) override;

 private:
  console::Backend& page_;
  std::function<void(std::string_view)> show_;
  bool showing_ = false;
};

}  // namespace synthdiv::app
