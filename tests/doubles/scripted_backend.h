#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "console/backend.h"

namespace synthdiv::console {

// A backend for tests and fuzzing: hands out a fixed list of keys, then end
// of input, and remembers the screens the console showed at each result
// pause and at close.
class ScriptedBackend : public Backend {
 public:
  explicit ScriptedBackend(std::vector<KeyEvent> keys = {}) : keys_(std::move(keys)) {}

  // Typed text, one key per byte; '\n' stands for Enter.
  static std::vector<KeyEvent> keys_for(std::string_view typed) {
    std::vector<KeyEvent> keys;
    for (char c : typed) keys.push_back(character_key(c == '\n' ? kEnter : static_cast<std::uint8_t>(c)));
    return keys;
  }

  KeyEvent wait_for_key(const Screen& screen, Wait wait) override {
    if (wait == Wait::kKey) pauses.push_back(screen);
    ++waits;
    if (next_ >= keys_.size()) return end_of_input();
    return keys_[next_++];
  }

  void close(const Screen& screen) override {
    closed = true;
    last = screen;
  }

  std::vector<Screen> pauses;
  Screen last;
  bool closed = false;
  std::size_t waits = 0;

 private:
  std::vector<KeyEvent> keys_;
  std::size_t next_ = 0;
};

// A row's text without its trailing blanks, for readable expectations.
inline std::string trimmed_row(const Screen& screen, int row) {
  std::string text = screen.row_bytes(row);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
  return text;
}

}  // namespace synthdiv::console
