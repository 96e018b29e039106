#pragma once

#include "devices/key_decoder.h"
#include "console/key_event.h"
#include "devices/model_names.h"

namespace synthdiv::devices {

// Reads key presses from a descriptor through the decoder. On a terminal a
// lone Esc settles after a pause on the real clock, since a person may have
// pressed Esc alone; elsewhere nobody types, so a sequence is settled only by
// the byte after it or by the end of input, and the same bytes give the same
// keys however the pipe happens to deliver them. Once input has ended (end of
// file, or a read error such as EIO from a closed terminal) every later wait
// returns at once, so the caller can never spin on a dead descriptor.
class KeyReader {
 public:
  enum class Outcome { kKey, kWoken, kEnded };

  KeyReader(int fd, InputFlavour flavour, Codeset codeset = Codeset::kUtf8) : fd_(fd), decoder_(flavour, codeset) {}

  // Blocks until a key is ready (take it with take()), `wake_fd` becomes
  // readable (kWoken; -1 for none), or no key can come any more (kEnded).
  // A key already decoded is the common case in a paste, so it is answered
  // here, without a call.
  Outcome wait(int wake_fd) { return decoder_.has_key() ? Outcome::kKey : wait_for_input(wake_fd); }
  KeyEvent take();
  // Whether a key is decoded already, so take() needs no read.
  bool key_decoded() const { return decoder_.has_key(); }

  // Whether a key can be taken without waiting: one is decoded already, or
  // input waiting to be read completes one. Never blocks.
  bool key_ready() { return decoder_.has_key() || read_ready_input(); }

  // How many lines of input are left untaken, for the note a run that ends
  // early gives: what was decoded and what the descriptor holds right now
  // (read without waiting, up to a bound), each Enter ending a line and a
  // last line without one counting too. Takes that input, so it is the
  // reader's last use.
  struct LinesLeft {
    std::size_t lines = 0;
    bool more = false;  // the descriptor held more than the bound read
  };
  LinesLeft take_lines_left();

  // Why input ended, when a read failed (errno); 0 for the end of the input
  // itself or while it has not ended.
  int error() const { return error_; }

 private:
  Outcome wait_for_input(int wake_fd);
  bool read_ready_input();
  void read_input();
  void end(int error);

  int fd_;
  KeyDecoder decoder_;
  bool ended_ = false;
  int error_ = 0;
};

}  // namespace synthdiv::devices
