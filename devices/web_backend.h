#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "console/backend.h"
#include "devices/frame_pacer.h"
#include "devices/frame_writer.h"
#include "devices/key_decoder.h"
#include "devices/model_names.h"

namespace synthdiv::devices {

// What the web backend needs from the page: a terminal emulator to write to,
// the bytes it sends back, and the page's clock. The page in the browser is
// one; tests use a fake one with a clock of their own.
class Page {
 public:
  using Clock = std::chrono::steady_clock;

  virtual ~Page() = default;

  // Hands a frame to the emulator and says what the program waits for now.
  virtual void show(std::string_view frame_bytes, Wait wait) = 0;

  // Blocks until the emulator sends bytes, or until `timeout` has passed
  // (nullopt then). No timeout waits for ever.
  virtual std::optional<std::string> next_input(std::optional<std::chrono::milliseconds> timeout) = 0;

  // Whether bytes are waiting, so that next_input would not block.
  virtual bool input_waiting() = 0;

  // Gives the browser a turn: it draws what it was shown and handles events,
  // then the program goes on. Costs a task switch, so only a paste asks.
  virtual void let_browser_run() = 0;

  // The time by the page's clock, which settles a lone Esc and paces a paste.
  virtual Clock::time_point now() = 0;

  // The program has ended: the last frame goes to the emulator and stays.
  virtual void end(std::string_view last_frame_bytes) = 0;
};

// The screen model onto a terminal emulator in a web page. The emulator gets
// the very bytes a terminal gets and sends the bytes a terminal sends (CR,
// DEL, ESC [ D, ESC O D), so both go through the same frame writer and key
// decoder and the page shows exactly what a terminal shows.
//
// A paste is paced as on a terminal: the screen is drawn when the input runs
// dry and at least every FramePacer::kInterval meanwhile, and each of those
// draws gives the browser a turn, so the tab keeps showing progress and
// answering. Once the program ends the cursor is hidden: unlike a terminal,
// the page is not handed back to a shell that would want it.
class WebBackend : public Backend {
 public:
  explicit WebBackend(Page& page) : page_(page) {}

  KeyEvent wait_for_key(const Screen& screen, Wait wait) override;
  void close(const Screen& screen) override;

  // Whether the next key is there already, as in the middle of a paste.
  bool key_waiting() { return decoder_.has_key() || page_.input_waiting(); }

 private:
  Page& page_;
  FrameWriter writer_;
  FramePacer pacer_;
  KeyDecoder decoder_{InputFlavour::kTerminal};
  bool closed_ = false;
};

}  // namespace synthdiv::devices
