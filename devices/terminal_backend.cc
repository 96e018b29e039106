#include "devices/terminal_backend.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include "devices/fd_io.h"
#include "devices/terminal_modes.h"

namespace synthdiv::devices {

bool TerminalBackend::usable(int input_fd, int output_fd) { return ::isatty(input_fd) == 1 && ::isatty(output_fd) == 1; }

TerminalBackend::TerminalBackend(int input_fd, int output_fd, Codeset codeset)
    : input_fd_(input_fd),
      output_fd_(output_fd),
      reader_(input_fd, InputFlavour::kTerminal, codeset),
      writer_(codeset == Codeset::kUtf8 ? GlyphEncoding::kUtf8 : GlyphEncoding::kAsciiWithLineDrawing) {
  have_modes_ = ::tcgetattr(input_fd_, &found_) == 0;
  signals_ = std::make_unique<SignalWatch>(input_fd_, output_fd_, found_);
  enter_raw();
  measure();
}

TerminalBackend::~TerminalBackend() { restore(true); }

KeyEvent TerminalBackend::wait_for_key(const Screen& screen, Wait wait) {
  if (!open_ || lost_) return end_of_input();
  // The screen is copied only when something is drawn: during a paste most
  // keys draw nothing, and the copy would be most of their cost.
  have_screen_ = true;
  cursor_visible_ = wait == Wait::kLine;
  // Most of a paste: a key decoded already while the pacer is between clock
  // reads goes on with no question asked. Signals are looked for at its next
  // clock read, within kKeysPerClockRead keys, or when the keys run out.
  // Asked for every key, those questions were a clear share of what a paste
  // costs beyond the same bytes piped (bench/paste_cost.py shows the two).
  if (reader_.key_decoded() && pacer_.let_by()) return reader_.take();
  // During a paste the wait below never blocks, so signals are looked for
  // here too.
  if (signals_->any_pending()) {
    screen_ = screen;
    act_on_signals();
  }
  if (pacer_.should_draw([this] { return reader_.key_ready(); }, [] { return FramePacer::Clock::now(); })) {
    screen_ = screen;
    show();
  }
  // The first frame is out: only now the rest of the handlers, which the
  // first screen does not wait for.
  signals_->watch();
  for (;;) {
    switch (reader_.wait(signals_->wake_fd())) {
      case KeyReader::Outcome::kKey:
        return reader_.take();
      case KeyReader::Outcome::kEnded:
        // In raw mode a terminal's input ends only when the terminal does
        // (a hang-up, or EIO): nobody is left to type or to see.
        lose_terminal();
        return end_of_input();
      case KeyReader::Outcome::kWoken:
        screen_ = screen;
        act_on_signals();
        break;
    }
  }
}

int TerminalBackend::exit_status(int status) const { return lost_ ? 1 : status; }

void TerminalBackend::lose_terminal() {
  lost_ = true;
  // Not even a signal's way out writes to it now.
  signals_->set_restore_bytes({});
}

void TerminalBackend::close(const Screen& screen) {
  if (!open_) return;
  if (lost_) {
    restore(false);
    return;
  }
  screen_ = screen;
  have_screen_ = true;
  cursor_visible_ = true;
  // The last frame, then the cursor below it, so the shell's prompt and what
  // the user types next come below the screen instead of over it.
  send(too_small() ? writer_.farewell_after_notice() : writer_.draw_last(screen_, rows_));
  restore(false);
}

bool TerminalBackend::enter_raw() {
  if (!have_modes_) return true;
  termios raw = raw_modes(found_);
  // From the background this fails, and the kernel sends SIGTTOU.
  if (::tcsetattr(input_fd_, TCSANOW, &raw) != 0) return false;
  signals_->set_raw(true);
  return true;
}

void TerminalBackend::restore(bool show_cursor) {
  if (!open_) return;
  open_ = false;
  // Without waiting for the terminal, as every way out: it may have stopped
  // reading. Nothing goes to a terminal that is gone.
  signals_->set_restore_bytes(show_cursor && have_screen_ && !lost_ ? writer_.restore_sequence() : std::string());
  signals_->give_terminal_back();
  // A terminating signal that came while the program was busy, not waiting,
  // still ends it by that signal, now that the terminal is back.
  const int terminate = signals_->take_pending().terminate;
  signals_.reset();
  if (terminate != 0) SignalWatch::die_by(terminate);
}

void TerminalBackend::die_by(int signal) {
  open_ = false;
  SignalWatch::restore_and_die(signal);
}

void TerminalBackend::measure() {
  winsize size{};
  if (::ioctl(output_fd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    rows_ = size.ws_row;
    columns_ = size.ws_col;
  } else {
    // A terminal that cannot say its size is taken to be large enough.
    rows_ = kRows;
    columns_ = kColumns;
  }
}

bool TerminalBackend::too_small() const { return rows_ < kMinimumRows || columns_ < kMinimumColumns; }

void TerminalBackend::show() {
  if (too_small()) {
    // Keys still go to the console meanwhile; only the drawing waits.
    if (!notice_shown_) send(writer_.too_small_notice(rows_, columns_));
    notice_shown_ = true;
    return;
  }
  notice_shown_ = false;
  const std::string frame = writer_.draw(screen_, cursor_visible_, rows_);
  // Ready before the frame goes out, so a signal that cuts it short still
  // puts the cursor where this frame leaves it.
  signals_->set_restore_bytes(writer_.restore_sequence());
  send(frame);
}

void TerminalBackend::repaint() {
  measure();
  writer_.forget();
  notice_shown_ = false;
  if (have_screen_) show();
}

bool TerminalBackend::in_foreground() const {
  // A terminal that is not the controlling one has no foreground: it is ours.
  const pid_t owner = ::tcgetpgrp(input_fd_);
  return owner < 0 || owner == ::getpgrp();
}

void TerminalBackend::act_on_signals() {
  bool take_back = false;
  for (;;) {
    SignalWatch::Pending pending = signals_->take_pending();
    if (pending.terminate != 0) die_by(pending.terminate);
    if (pending.stop != 0) {
      // Give the terminal back as it was before the shell takes it over;
      // from the background it is the shell's already, and not ours to touch.
      if (in_foreground()) {
        signals_->give_terminal_back();
      } else {
        signals_->set_raw(false);
      }
      signals_->stop_here(pending.stop);
      take_back = true;
      continue;  // SIGCONT came while stopped; a terminating signal may have too
    }
    // Stopped and continued, by us or by someone else: the modes and the
    // screen may have been changed meanwhile.
    if (pending.resumed) take_back = true;
    if (take_back) {
      // Continued in the background, taking the terminal raises SIGTTOU,
      // and the next round stops again until the shell brings us forward.
      if (!enter_raw() && signals_->any_pending()) continue;
      repaint();
    } else if (pending.resized) {
      repaint();
    }
    return;
  }
}

void TerminalBackend::send(const std::string& bytes) {
  // A terminal that stopped reading blocks this write; a terminating signal
  // then ends the program from its handler.
  if (lost_) return;
  if (const int signal = signals_->begin_write(); signal != 0) die_by(signal);
  // A write that fails has lost the terminal (EIO once it hung up): nothing
  // more goes to it, and the run ends at the next wait.
  if (write_all(output_fd_, bytes) != 0) lose_terminal();
  signals_->end_write();
}

}  // namespace synthdiv::devices
