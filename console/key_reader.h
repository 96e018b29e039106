#pragma once

#include "console/key_decoder.h"
#include "console/key_event.h"

namespace synthdiv::console {

// Reads key presses from a descriptor through the decoder, waiting on the
// real clock for a lone Esc to settle. Once input has ended (end of file, or
// a read error such as EIO from a closed terminal) every later wait returns
// at once, so the caller can never spin on a dead descriptor.
class KeyReader {
 public:
  enum class Outcome { kKey, kWoken, kEnded };

  KeyReader(int fd, InputFlavour flavour, Codeset codeset = Codeset::kUtf8) : fd_(fd), decoder_(flavour, codeset) {}

  // Blocks until a key is ready (take it with take()), `wake_fd` becomes
  // readable (kWoken; -1 for none), or no key can come any more (kEnded).
  Outcome wait(int wake_fd);
  KeyEvent take();

 private:
  void read_input();

  int fd_;
  KeyDecoder decoder_;
  bool ended_ = false;
};

}  // namespace synthdiv::console
