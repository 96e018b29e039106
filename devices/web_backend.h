#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "console/backend.h"
#include "devices/frame_writer.h"
#include "devices/key_decoder.h"

namespace synthdiv::devices {

using console::Backend;
using console::KeyEvent;
using console::Screen;
using console::Wait;

// What the web backend needs from the page: a terminal emulator to write to
// and the bytes it sends back. The page in the browser is one; tests use a
// fake one.
class Page {
 public:
  virtual ~Page() = default;

  // Hands a frame to the emulator and says what the program waits for now.
  virtual void show(std::string_view frame_bytes, Wait wait) = 0;

  // Blocks until the emulator sends bytes, or until `timeout` has passed
  // (nullopt then). No timeout waits for ever.
  virtual std::optional<std::string> next_input(std::optional<std::chrono::milliseconds> timeout) = 0;

  // The program has ended: the last frame goes to the emulator and stays.
  virtual void end(std::string_view last_frame_bytes) = 0;
};

// The screen model onto a terminal emulator in a web page. The emulator gets
// the very bytes a terminal gets and sends the bytes a terminal sends (CR,
// DEL, ESC [ D, ESC O D), so both go through the same frame writer and key
// decoder and the page shows exactly what a terminal shows.
class WebBackend : public Backend {
 public:
  explicit WebBackend(Page& page) : page_(page) {}

  KeyEvent wait_for_key(const Screen& screen, Wait wait) override;
  void close(const Screen& screen) override;

 private:
  Page& page_;
  FrameWriter writer_;
  KeyDecoder decoder_{InputFlavour::kTerminal};
  bool closed_ = false;
};

}  // namespace synthdiv::devices
