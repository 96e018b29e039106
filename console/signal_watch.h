#pragma once

#include <termios.h>

#include <string_view>

namespace synthdiv::console {

// The terminal backend's signal handling. Handlers only record what arrived
// and wake the wait loop through a self-pipe; the loop does the work. The one
// exception is a crash, where nothing after the handler can run: its handler
// puts the terminal modes back and writes the restore bytes kept ready here,
// both async-signal-safe, then lets the default action happen.
//
// One instance at a time; it owns the handlers from construction to
// destruction and then puts back the dispositions it found.
class SignalWatch {
 public:
  struct Pending {
    int terminate = 0;  // SIGTERM, SIGHUP, SIGINT or SIGQUIT, if one came
    bool stop = false;     // SIGTSTP
    bool resumed = false;  // SIGCONT
    bool resized = false;  // SIGWINCH
  };

  // `found` is what a crash puts back on `tty_fd`; the restore bytes go to
  // `output_fd`.
  SignalWatch(int tty_fd, int output_fd, const termios& found);
  ~SignalWatch();
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

  // Readable whenever a recorded signal waits to be taken.
  int wake_fd() const;
  Pending take_pending();

  // The bytes a crash writes before dying; set after every frame.
  void set_crash_restore(std::string_view bytes);
  // Whether the terminal is in raw mode, so a crash has modes to put back.
  void set_raw(bool raw);

  // Stops the process as SIGTSTP's default action would, and takes the
  // signal again once the process continues.
  void stop_here();

  // Ends the process by `signal` with its default action (a termination
  // status the parent can see), as if no handler had been installed.
  [[noreturn]] static void die_by(int signal);
};

}  // namespace synthdiv::console
