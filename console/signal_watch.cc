#include "console/signal_watch.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace synthdiv::console {
namespace {

// Signals that end the program from outside: restore, then die by them.
constexpr int kTerminating[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
// Signals of a fault in the program itself.
constexpr int kCrashing[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

struct RestoreBytes {
  char bytes[64];
  std::size_t size;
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
  std::atomic<int> stop{0};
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
      state.stop.store(1);
      break;
    case SIGCONT:
      state.resumed.store(1);
      break;
    case SIGWINCH:
      state.resized.store(1);
      break;
    default: {
      int none = 0;
      state.terminate.compare_exchange_strong(none, signal);
      break;
    }
  }
  wake();
}

void on_crash(int signal) {
  if (state.raw.load() != 0) {
    ::tcsetattr(state.tty_fd, TCSANOW, &state.found);
    const RestoreBytes& bytes = state.restore[state.current.load()];
    [[maybe_unused]] ssize_t n = ::write(state.output_fd, bytes.bytes, bytes.size);
  }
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
// can put it back.
void install(int signal, void (*handler)(int), int flags, bool keep_ignored) {
  struct sigaction action = action_for(handler, flags);
  struct sigaction old {};
  if (::sigaction(signal, nullptr, &old) != 0) return;
  // A signal the parent told us to ignore (nohup, a background job) stays
  // ignored.
  if (keep_ignored && old.sa_handler == SIG_IGN) return;
  if (::sigaction(signal, &action, &previous[signal]) == 0) installed[signal] = true;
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
  int fds[2];
  if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) == 0) {
    state.pipe_read = fds[0];
    state.pipe_write = fds[1];
  }

  stack_t stack{};
  stack.ss_sp = crash_stack;
  stack.ss_size = sizeof crash_stack;
  ::sigaltstack(&stack, &previous_stack);

  for (int signal : kTerminating) install(signal, on_signal, SA_RESTART, true);
  install(SIGTSTP, on_signal, SA_RESTART, true);
  install(SIGCONT, on_signal, SA_RESTART, false);
  install(SIGWINCH, on_signal, SA_RESTART, false);
  for (int signal : kCrashing) install(signal, on_crash, SA_RESETHAND | SA_ONSTACK | SA_NODEFER, false);
}

SignalWatch::~SignalWatch() {
  for (int signal = 1; signal < NSIG; ++signal) {
    if (installed[signal]) ::sigaction(signal, &previous[signal], nullptr);
    installed[signal] = false;
  }
  ::sigaltstack(&previous_stack, nullptr);
  state.raw.store(0);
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
  pending.stop = state.stop.exchange(0) != 0;
  pending.resumed = state.resumed.exchange(0) != 0;
  pending.resized = state.resized.exchange(0) != 0;
  return pending;
}

void SignalWatch::set_crash_restore(std::string_view bytes) {
  // Fill the copy no handler is reading, then switch to it in one store.
  const int next = 1 - state.current.load();
  RestoreBytes& target = state.restore[next];
  target.size = bytes.size() < sizeof target.bytes ? bytes.size() : sizeof target.bytes;
  std::memcpy(target.bytes, bytes.data(), target.size);
  state.current.store(next);
}

void SignalWatch::set_raw(bool raw) { state.raw.store(raw ? 1 : 0); }

void SignalWatch::stop_here() {
  if (!installed[SIGTSTP]) return;
  set_default(SIGTSTP);
  ::raise(SIGTSTP);  // the process stops here until SIGCONT
  struct sigaction action = action_for(on_signal, SA_RESTART);
  ::sigaction(SIGTSTP, &action, nullptr);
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

}  // namespace synthdiv::console
