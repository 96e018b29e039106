#include "devices/terminal_backend.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include "devices/fd_io.h"
#include "devices/terminal_modes.h"

namespace synthdiv::devices {

using console::KeyEvent;
using console::Screen;
using console::Wait;
using console::end_of_input;
using console::kColumns;
using console::kRows;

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
  if (!open_) return end_of_input();
  // The screen is copied only when something is drawn: during a paste most
  // keys draw nothing, and the copy would be most of their cost.
  have_screen_ = true;
  cursor_visible_ = wait == Wait::kLine;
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
  for (;;) {
    switch (reader_.wait(signals_->wake_fd())) {
      case KeyReader::Outcome::kKey:
        return reader_.take();
      case KeyReader::Outcome::kEnded:
        return end_of_input();
      case KeyReader::Outcome::kWoken:
        screen_ = screen;
        act_on_signals();
        break;
    }
  }
}

void TerminalBackend::close(const Screen& screen) {
  if (!open_) return;
  screen_ = screen;
  have_screen_ = true;
  cursor_visible_ = true;
  // The last frame, then the cursor below it, so the shell's prompt and what
  // the user types next come below the screen instead of over it.
  send(too_small() ? writer_.farewell_after_notice() : writer_.draw_last(screen_, rows_));
  restore(false);
}

void TerminalBackend::enter_raw() {
  if (!have_modes_) return;
  termios raw = raw_modes(found_);
  ::tcsetattr(input_fd_, TCSANOW, &raw);
  signals_->set_raw(true);
}

void TerminalBackend::leave_raw() {
  if (!have_modes_) return;
  signals_->set_raw(false);
  ::tcsetattr(input_fd_, TCSANOW, &found_);
}

void TerminalBackend::restore(bool show_cursor) {
  if (!open_) return;
  open_ = false;
  if (show_cursor && have_screen_) send(writer_.restore_sequence());
  leave_raw();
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

void TerminalBackend::act_on_signals() {
  bool repainted = false;
  for (;;) {
    SignalWatch::Pending pending = signals_->take_pending();
    if (pending.terminate != 0) die_by(pending.terminate);
    if (pending.stop) {
      // Give the terminal back as it was before the shell takes it over.
      if (have_screen_) send(writer_.restore_sequence());
      leave_raw();
      signals_->stop_here();
      enter_raw();
      repaint();
      repainted = true;
      continue;  // SIGCONT came while stopped; a terminating signal may have too
    }
    if (repainted) return;
    if (pending.resumed) {
      // Stopped and continued by someone else: the modes and the screen may
      // have been changed meanwhile.
      enter_raw();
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
  if (const int signal = signals_->begin_write(); signal != 0) die_by(signal);
  write_all(output_fd_, bytes);
  signals_->end_write();
}

}  // namespace synthdiv::devices
