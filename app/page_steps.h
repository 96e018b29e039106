#pragma once

#include <functional>
#include <string_view>

#include "app/typed_divisions.h"
#include "console/backend.h"

namespace synthdiv::app {

// The page's steps panel: in front of the page's backend, it hands the
// steps of each division to `show` when the division stands at its pause,
// and the empty text when the next line is being typed.
class PageSteps : public console::Backend {
 public:
  PageSteps(console::Backend& page, std::function<void(std::string_view)> show);

  console::KeyEvent wait_for_key(const console::Screen& screen, console::Wait wait) override;
  void close(const console::Screen& screen) override;

 private:
  console::Backend& page_;
  std::function<void(std::string_view)> show_;
  TypedDivisions divisions_;
  bool showing_ = false;
};

}  // namespace synthdiv::app
