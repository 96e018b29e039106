/*
 * Runs the program's main loop in memory against a backend that feeds it typed keys and copies
 * each screen into the session. Each wait stores a screen before it hands out a key, and closing
 * stores the last, so n keys and then a close give n + 1 screens.
 */
#include "session_replay.h"

#include <cstddef>

#include "app/main_loop.h"
#include "console/backend.h"
#include "console/console.h"

namespace synthdiv::latency {
namespace {

// Hands out the typed keys one per wait and keeps every screen it is shown.
class RecordingBackend : public console::Backend {
 public:
  RecordingBackend(std::string_view typed, ReplayedSession& session) : typed_(typed), session_(session) {}

  console::KeyEvent wait_for_key(const console::Screen& screen, console::Wait wait) override {
    session_.screens.push_back(screen);
    session_.cursor_shown.push_back(wait == console::Wait::kLine);
    if (next_ >= typed_.size()) {
      // Remembered so that a close() after this leaves `closed` false.
      out_of_keys_ = true;
      return console::end_of_input();
    }
    const auto byte = static_cast<std::uint8_t>(typed_[next_++]);
    return console::character_key(byte == '\r' ? console::kEnter : byte);
  }

  void close(const console::Screen& screen) override {
    session_.screens.push_back(screen);
    session_.cursor_shown.push_back(true);
    session_.closed = !out_of_keys_;
  }

 private:
  std::string_view typed_;
  ReplayedSession& session_;
  std::size_t next_ = 0;
  bool out_of_keys_ = false;
};

}  // namespace

ReplayedSession replay_session(std::string_view typed) {
  ReplayedSession session;
  // The backend keeps a reference to `session`, which is declared first and so outlives it.
  RecordingBackend backend(typed, session);
  console::Console console(backend);
  session.exit_status = app::run_main_loop(console);
  return session;
}

}  // namespace synthdiv::latency
