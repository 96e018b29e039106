#pragma once

#include <termios.h>

#include <memory>

#include "console/backend.h"
#include "devices/codeset.h"
#include "devices/frame_pacer.h"
#include "devices/frame_writer.h"
#include "devices/key_reader.h"
#include "devices/model_names.h"
#include "devices/signal_watch.h"

namespace synthdiv::devices {

// Mirrors the screen model onto a real terminal and reads its keys.
//
// While it lives the terminal is in raw mode. Every way out puts the modes
// back and shows the cursor: close() (also after the end of input) below the
// last row that is not blank, so the shell's prompt comes after the screen;
// the destructor, a terminating signal from outside (then the program dies
// by that signal), a crash signal (restored in its handler), and a stop by
// SIGTSTP, SIGTTIN or SIGTTOU from outside (raw mode and a full repaint on
// continuing) where the model's cursor stands. A terminating signal ends the
// program within moments even when the terminal has stopped reading: nothing
// on the way out waits for it.
//
// A terminal that goes away (a hang-up, or a read or write failing with EIO)
// ends the run as the end of input does, but with status 1, and nothing more
// is written to it.
class TerminalBackend : public Backend {
 public:
  // `codeset` is the terminal's: UTF-8, or single bytes (then the glyphs go
  // out as ASCII and the line-drawing set).
  TerminalBackend(int input_fd, int output_fd, Codeset codeset = Codeset::kUtf8);
  ~TerminalBackend() override;
  TerminalBackend(const TerminalBackend&) = delete;
  TerminalBackend& operator=(const TerminalBackend&) = delete;

  // Both ends are a terminal.
  static bool usable(int input_fd, int output_fd);

  KeyEvent wait_for_key(const Screen& screen, Wait wait) override;
  void close(const Screen& screen) override;

  // The program's exit status for a run that ended with `status`: 1 once
  // the terminal is lost, which is no success.
  int exit_status(int status) const;

 private:
  // False when the terminal refused the modes (from the background). The
  // signal watch puts them back, on every way out and before a stop.
  bool enter_raw();
  bool in_foreground() const;
  void lose_terminal();
  // Gives the terminal back; idempotent, so every path may call it.
  void restore(bool show_cursor);
  // Restores without waiting for the terminal and dies by `signal`.
  [[noreturn]] void die_by(int signal);
  void measure();
  bool too_small() const;
  void show();
  void repaint();
  void act_on_signals();
  void send(const std::string& bytes);

  int input_fd_;
  int output_fd_;
  termios found_{};
  bool have_modes_ = false;
  bool open_ = true;
  bool lost_ = false;  // the terminal hung up or failed a write
  std::unique_ptr<SignalWatch> signals_;
  KeyReader reader_;
  FrameWriter writer_;
  FramePacer pacer_;

  Screen screen_;              // the last screen drawn (or about to be)
  bool have_screen_ = false;
  bool cursor_visible_ = false;
  bool notice_shown_ = false;  // the too-small notice stands on the terminal
  int rows_ = kRows;
  int columns_ = kColumns;
};

}  // namespace synthdiv::devices
