#pragma once

#include "devices/model_names.h"
#include "devices/web_backend.h"

namespace synthdiv::devices {

// The page the program runs in, in a browser: the calls go to the page's
// script (the `synthdivHost` object it hands the module), and waiting for
// input suspends the program until the emulator sends bytes.
class BrowserPage : public Page {
 public:
  void show(std::string_view frame_bytes, Wait wait) override;
  std::optional<std::string> next_input(std::optional<std::chrono::milliseconds> timeout) override;
  bool input_waiting() override;
  void let_browser_run() override;
  Clock::time_point now() override { return Clock::now(); }
  void end(std::string_view last_frame_bytes) override;
};

}  // namespace synthdiv::devices
