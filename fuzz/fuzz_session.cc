// Whole sessions through the real main loop on the screen model: the
// fuzzer's bytes become a key stream. Every session must end by running out
// of keys or by an empty root; ordinary input can bring about no fatal error
// report, so a status other than 0 is a fault found.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/main_loop.h"
#include "console/console.h"
#include "tests/doubles/scripted_backend.h"
#include "fuzz/fuzz_check.h"

namespace {

using synthdiv::console::KeyEvent;

// Keys are drawn from what a user types most. The mapping keeps plain text
// readable as seeds: digits, "\n" (Enter), "+", ",", "-", "." and "/" stand
// for themselves; a few other bytes are the editing keys, and the rest take
// the next byte as any character at all.
std::vector<KeyEvent> keys_from(const std::uint8_t* data, std::size_t size) {
  using namespace synthdiv::console;
  static constexpr char kCommon[] = "0123456789\n+,-.";
  std::vector<KeyEvent> keys;
  keys.reserve(size);
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint8_t low = data[i] & 0x0F;
    if (low < 15) {
      const char c = kCommon[low];
      keys.push_back(character_key(c == '\n' ? kEnter : static_cast<std::uint8_t>(c)));
      continue;
    }
    switch (data[i] >> 4) {
      case 0x0: keys.push_back(left_key()); break;
      case 0x1: keys.push_back(character_key(kBackspace)); break;
      case 0x2: keys.push_back(character_key('/')); break;
      case 0x3: keys.push_back(character_key(kEsc)); break;
      case 0x4: keys.push_back(character_key(0)); break;
      case 0x5: keys.push_back(character_key('E')); break;
      default:
        if (i + 1 < size) keys.push_back(character_key(data[++i]));
        break;
    }
  }
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  synthdiv::console::ScriptedBackend backend(keys_from(data, size));
  synthdiv::console::Console console(backend);
  const int status = synthdiv::app::run_main_loop(console);
  FUZZ_CHECK(status == 0);
  FUZZ_CHECK(backend.closed);
  return 0;
}
