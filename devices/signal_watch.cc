#include "devices/signal_watch.h"

#include "devices/fd_io.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace synthdiv::devices {
namespace {

// Signals whose default action ends the process and that come from outside
// (or from the kernel about the outside): restore, then die by them. The
// real-time signals, from SIGRTMIN on, join them at install time. The first
// four are how a person or a window ends a program that hangs: handled from
// the start, as the first frame's write may already block.
constexpr int kEndingAtOnce[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
constexpr int kTerminating[] = {
    SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};
// Signals whose handlers wait for the first frame (see `watch`), held back
// until then, with the real-time signals.
constexpr int kWaitingForTheFirstFrame[] = {SIGTSTP, SIGTTIN, SIGCONT, SIGWINCH};
// Signals of a fault in the program itself, where returning from the handler
// would run the faulting instruction again: restore in the handler.
constexpr int kFaults[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// Also raised by the program itself (a trap instruction, a forbidden system
// call), so handled the same way; unlike a fault, they may have been ignored.
constexpr int kTraps[] = {SIGTRAP, SIGSYS};

// CAN ends an escape sequence that a write cut short, so the restore that
// follows it is read as its own sequences; kept first in every copy below.
constexpr char kCancel = '\x18';

struct RestoreBytes {
  char bytes[64];
  std::size_t size;  // 0, or CAN and the bytes after it
};

// Everything a handler touches. Lock-free atomics and plain data written
// before the handlers are installed are safe to read from a handler.
struct HandlerState {
  int tty_fd = -1;
  int output_fd = -1;
  termios found{};
  int pipe_read = -1;
  int pipe_write = -1;
  std::atomic<int> raw{0};
  RestoreBytes restore[2]{};
  std::atomic<int> current{0};
  std::atomic<int> terminate{0};
  std::atomic<int> writing{0};
  std::atomic<int> stop{0};  // the stop signal that came, if one did
  std::atomic<int> resumed{0};
  std::atomic<int> resized{0};
};

HandlerState state;

struct sigaction previous[NSIG];
bool installed[NSIG];
stack_t previous_stack;
// A stack of its own, so a crash from a stack overflow still restores.
alignas(16) char crash_stack[64 * 1024];

void wake() {
  const int saved = errno;
  const char byte = 0;
  [[maybe_unused]] ssize_t n = ::write(state.pipe_write, &byte, 1);
  errno = saved;
}

void on_signal(int signal) {
  switch (signal) {
    case SIGTSTP:
    case SIGTTIN:
    case SIGTTOU:
      state.stop.store(signal);
      break;
    case SIGCONT:
      // As the kernel drops a stop signal still pending when SIGCONT comes,
      // so is a stop held back while a write was blocked.
      state.stop.store(0);
      state.resumed.store(1);
      break;
    case SIGWINCH:
      state.resized.store(1);
      break;
    default: {
      int none = 0;
      state.terminate.compare_exchange_strong(none, signal);
      // The loop may be blocked in a write it never returns from.
      if (state.writing.load() != 0) SignalWatch::restore_and_die(signal);
      break;
    }
  }
  wake();
}

void put_terminal_back() {
  const int saved = errno;
  if (state.raw.exchange(0) != 0) ::tcsetattr(state.tty_fd, TCSANOW, &state.found);
  const RestoreBytes& bytes = state.restore[state.current.load()];
  if (bytes.size != 0) {
    // A terminal that stopped reading has a full queue, and the restore
    // would find no room in it. What waits there is a frame nobody will
    // see finished: drop it, so the restore gets through.
    ::tcflush(state.output_fd, TCOFLUSH);
    write_without_blocking(state.output_fd, {bytes.bytes, bytes.size});
  }
  errno = saved;
}

void on_crash(int signal) {
  put_terminal_back();
  // SA_RESETHAND has put the default action back; it strikes once this
  // handler returns (or at once, if the signal is not blocked).
  ::raise(signal);
}

struct sigaction action_for(void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  return action;
}

// Installs `handler`, remembering the disposition found so the destructor
// can put it back. One call a signal, not a look first: start-up made 110 of
// them. The caller blocks signals meanwhile, so one that comes before an
// ignored disposition is put back is dropped with it, never handled.
void install(int signal, void (*handler)(int), int flags, bool keep_ignored) {
  struct sigaction action = action_for(handler, flags);
  if (::sigaction(signal, &action, &previous[signal]) != 0) return;
  // A signal the parent told us to ignore (nohup, a background job) stays
  // ignored.
  if (keep_ignored && previous[signal].sa_handler == SIG_IGN) {
    ::sigaction(signal, &previous[signal], nullptr);
    return;
  }
  installed[signal] = true;
}

void set_default(int signal) {
  struct sigaction action = action_for(SIG_DFL, 0);
  ::sigaction(signal, &action, nullptr);
}

}  // namespace

SignalWatch::SignalWatch(int tty_fd, int output_fd, const termios& found) {
  state.tty_fd = tty_fd;
  state.output_fd = output_fd;
  state.found = found;
  state.restore[0].size = state.restore[1].size = 0;

  stack_t stack{};
  stack.ss_sp = crash_stack;
  stack.ss_size = sizeof crash_stack;
  ::sigaltstack(&stack, &previous_stack);

  sigset_t all;
  ::sigfillset(&all);
  ::sigprocmask(SIG_BLOCK, &all, &found_mask_);
  // No SA_RESTART for the signals that end the program: a blocking call they
  // interrupt returns, so the loop gets to act on them.
  for (int signal : kEndingAtOnce) install(signal, on_signal, 0, true);
  constexpr int kCrashFlags = SA_RESETHAND | SA_ONSTACK | SA_NODEFER;
  for (int signal : kFaults) install(signal, on_crash, kCrashFlags, false);
  for (int signal : kTraps) install(signal, on_crash, kCrashFlags, true);
  // Held back from here until `watch`: every signal whose handler waits.
  // SIGTTOU is not, so that taking the terminal from the background stops
  // the program as its default does, before anything is raw.
  sigset_t holding = found_mask_;
  for (int signal : kTerminating) ::sigaddset(&holding, signal);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) ::sigaddset(&holding, signal);
  for (int signal : kWaitingForTheFirstFrame) ::sigaddset(&holding, signal);
  ::sigprocmask(SIG_SETMASK, &holding, nullptr);
}

void SignalWatch::watch() {
  if (watching_) return;
  watching_ = true;
  int fds[2];
  if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) == 0) {
    state.pipe_read = fds[0];
    state.pipe_write = fds[1];
  }
  // A signal handled before there was a pipe (between the first frame and
  // here) woke nothing: wake for it now, or the loop sleeps through it.
  std::atomic_signal_fence(std::memory_order_seq_cst);
  if (any_pending()) wake();
  sigset_t all;
  ::sigfillset(&all);
  ::sigprocmask(SIG_BLOCK, &all, nullptr);
  for (int signal : kTerminating) install(signal, on_signal, 0, true);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) install(signal, on_signal, 0, true);
  install(SIGTSTP, on_signal, SA_RESTART, true);
  // Stops like SIGTSTP, but also raised by the kernel when the program
  // touches the terminal from the background: without SA_RESTART, so that
  // call returns instead of raising it again for ever.
  install(SIGTTIN, on_signal, 0, true);
  install(SIGTTOU, on_signal, 0, true);
  install(SIGCONT, on_signal, SA_RESTART, false);
  install(SIGWINCH, on_signal, SA_RESTART, false);
  // What was held back meanwhile now reaches the handlers.
  ::sigprocmask(SIG_SETMASK, &found_mask_, nullptr);
}

SignalWatch::~SignalWatch() {
  for (int signal = 1; signal < NSIG; ++signal) {
    if (installed[signal]) ::sigaction(signal, &previous[signal], nullptr);
    installed[signal] = false;
  }
  ::sigaltstack(&previous_stack, nullptr);
  // Signals still held, as the program never watched, now act as they
  // would have without it.
  if (!watching_) ::sigprocmask(SIG_SETMASK, &found_mask_, nullptr);
  state.raw.store(0);
  state.writing.store(0);
  state.terminate.store(0);
  if (state.pipe_read >= 0) ::close(state.pipe_read);
  if (state.pipe_write >= 0) ::close(state.pipe_write);
  state.pipe_read = state.pipe_write = -1;
}

int SignalWatch::wake_fd() const { return state.pipe_read; }

SignalWatch::Pending SignalWatch::take_pending() {
  char drain[64];
  while (state.pipe_read >= 0 && ::read(state.pipe_read, drain, sizeof drain) > 0) {
  }
  Pending pending;
  pending.terminate = state.terminate.exchange(0);
  pending.stop = state.stop.exchange(0);
  pending.resumed = state.resumed.exchange(0) != 0;
  pending.resized = state.resized.exchange(0) != 0;
  return pending;
}

bool SignalWatch::any_pending() const {
  return state.terminate.load() != 0 || state.stop.load() != 0 || state.resumed.load() != 0 ||
         state.resized.load() != 0;
}

int SignalWatch::begin_write() {
  state.writing.store(1);
  // A signal recorded before the store above found no write to break out
  // of; one after it is acted on in its handler. Either way it is seen.
  const int pending = state.terminate.load();
  if (pending != 0) state.writing.store(0);
  return pending;
}

void SignalWatch::end_write() { state.writing.store(0); }

void SignalWatch::set_restore_bytes(std::string_view bytes) {
  // Fill the copy no handler is reading, then switch to it in one store.
  const int next = 1 - state.current.load();
  RestoreBytes& target = state.restore[next];
  const std::size_t kept = bytes.size() < sizeof target.bytes - 1 ? bytes.size() : sizeof target.bytes - 1;
  target.bytes[0] = kCancel;
  if (kept != 0) std::memcpy(target.bytes + 1, bytes.data(), kept);  // an empty view may hold no pointer
  target.size = kept == 0 ? 0 : kept + 1;
  state.current.store(next);
}

void SignalWatch::give_terminal_back() { put_terminal_back(); }

void SignalWatch::set_raw(bool raw) { state.raw.store(raw ? 1 : 0); }

void SignalWatch::stop_here(int signal) {
  if (!installed[signal]) return;
  set_default(signal);
  ::raise(signal);  // the process stops here until SIGCONT
  struct sigaction action = action_for(on_signal, signal == SIGTSTP ? SA_RESTART : 0);
  ::sigaction(signal, &action, nullptr);
}

void SignalWatch::restore_and_die(int signal) {
  put_terminal_back();
  die_by(signal);
}

void SignalWatch::die_by(int signal) {
  set_default(signal);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
  ::raise(signal);
  ::_exit(128 + signal);
}

}  // namespace synthdiv::devices
