#pragma once

#include <signal.h>
#include <termios.h>

#include <string_view>

namespace synthdiv::devices {

// The terminal backend's signal handling. Handlers only record what arrived
// and wake the wait loop through a self-pipe; the loop does the work. Two
// exceptions, where the loop cannot run: a crash, and a terminating signal
// that arrives while the backend writes to the terminal (a terminal that
// stopped reading blocks that write for ever). Then the handler itself puts
// the terminal modes back and writes the restore bytes kept ready here,
// without waiting for the terminal, and the process dies by the signal.
//
// The restore must reach a terminal that may have stopped reading: the
// output still queued for it is dropped first (it would fill the queue and
// leave no room), and a CAN byte ends any escape sequence that was cut in
// half before the restore bytes follow.
//
// Every catchable signal whose default action ends the process is handled,
// so none of them leaves the terminal raw; one ignored at start stays
// ignored.
//
// Installing every handler is most of the system calls a start makes, so
// the watch comes in two steps: from construction, a crash and the four
// signals that end a hanging program are handled, and the others are held
// back (blocked); `watch`, once the first frame is out, installs the rest
// and lets in what was held, so none is lost or meets its default.
//
// One instance at a time; it owns the handlers from construction to
// destruction and then puts back the dispositions it found.
class SignalWatch {
 public:
  struct Pending {
    int terminate = 0;  // the first signal that ends the program, if one came
    int stop = 0;          // SIGTSTP, SIGTTIN or SIGTTOU, unless a SIGCONT came after it
    bool resumed = false;  // SIGCONT
    bool resized = false;  // SIGWINCH
  };

  // `found` is what a crash puts back on `tty_fd`; the restore bytes go to
  // `output_fd`.
  SignalWatch(int tty_fd, int output_fd, const termios& found);
  ~SignalWatch();
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

  // Installs the handlers held back so far and lets their signals in;
  // before it the wake descriptor is -1. Once is enough; again does nothing.
  void watch();

  // Readable whenever a recorded signal waits to be taken.
  int wake_fd() const;
  Pending take_pending();

  // Whether any recorded signal waits to be taken. Cheap enough to ask
  // before every key.
  bool any_pending() const;

  // Brackets a write to the terminal. A terminating signal that arrives in
  // between is acted on in its handler. begin_write returns 0, or the
  // terminating signal that came earlier and was not yet acted on; then the
  // caller must not start the write.
  int begin_write();
  void end_write();

  // The bytes every way out writes before dying (the cursor shown where
  // the model's cursor stands); set before every frame is sent. Empty when
  // nothing has been drawn: then the way out writes nothing.
  void set_restore_bytes(std::string_view bytes);
  // Whether the terminal is in raw mode, so a crash has modes to put back.
  void set_raw(bool raw);

  // Puts the terminal modes back (at once, not after queued output), drops
  // the output still queued, then writes CAN and the restore bytes as far as
  // the terminal takes them without waiting. Async-signal-safe.
  void give_terminal_back();

  // Stops the process as the default action of `signal` (SIGTSTP, SIGTTIN
  // or SIGTTOU) would, and takes the signal again once the process continues.
  void stop_here(int signal);

  // Gives the terminal back as above and dies by `signal`.
  // Async-signal-safe.
  [[noreturn]] static void restore_and_die(int signal);

  // Ends the process by `signal` with its default action (a termination
  // status the parent can see), as if no handler had been installed.
  [[noreturn]] static void die_by(int signal);

 private:
  sigset_t found_mask_{};
  bool watching_ = false;
};

}  // namespace synthdiv::devices
