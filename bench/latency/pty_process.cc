#include "pty_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

extern char** environ;

namespace synthdiv::latency {
namespace {

int milliseconds_until(Clock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left < 0 ? 0 : static_cast<int>(left);
}

// The caller's environment with the terminal named and a UTF-8 locale, as
// the figures are for: whatever runs the benchmark (CI may leave TERM unset
// or dumb, LANG unset) must not pick line mode or the line-drawing set.
std::vector<std::string> terminal_environment() {
  std::vector<std::string> out;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view text(*entry);
    if (!text.starts_with("TERM=") && !text.starts_with("LC_ALL=")) out.emplace_back(text);
  }
  out.emplace_back("TERM=xterm-256color");
  out.emplace_back("LC_ALL=C.UTF-8");
  return out;
}

// Posix_spawn's attributes and file actions, released however the start ends.
struct SpawnSetup {
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_t actions;
  SpawnSetup() {
    ::posix_spawnattr_init(&attributes);
    ::posix_spawn_file_actions_init(&actions);
  }
  ~SpawnSetup() {
    ::posix_spawn_file_actions_destroy(&actions);
    ::posix_spawnattr_destroy(&attributes);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;
};

void check(int error, const char* what) {
  if (error != 0) throw std::system_error(error, std::generic_category(), what);
}

}  // namespace

// Started with posix_spawn, not forkpty: forking this driver cost more
// before the program ran at all than the program's own start-up, even for a
// program that only says hello.
PtyProcess::PtyProcess(const std::string& program, int rows, int columns) {
  master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master_ < 0) throw std::system_error(errno, std::generic_category(), "posix_openpt");
  char terminal[128];
  if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0 || ::ptsname_r(master_, terminal, sizeof terminal) != 0) {
    const int error = errno;
    ::close(master_);
    throw std::system_error(error, std::generic_category(), "the terminal's other side");
  }
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  ::ioctl(master_, TIOCSWINSZ, &size);

  std::vector<std::string> environment = terminal_environment();
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};

  // A session of its own, whose first terminal opened (standard input)
  // becomes its controlling terminal, as a terminal emulator starts a shell.
  SpawnSetup setup;
  try {
    check(::posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSID), "posix_spawnattr_setflags");
    check(::posix_spawn_file_actions_addopen(&setup.actions, 0, terminal, O_RDWR, 0), "posix_spawn_file_actions_addopen");
    check(::posix_spawn_file_actions_adddup2(&setup.actions, 0, 1), "posix_spawn_file_actions_adddup2");
    check(::posix_spawn_file_actions_adddup2(&setup.actions, 0, 2), "posix_spawn_file_actions_adddup2");
    started_ = Clock::now();
    check(::posix_spawn(&pid_, program.c_str(), &setup.actions, &setup.attributes, argv, envp.data()), "posix_spawn");
  } catch (...) {
    ::close(master_);
    throw;
  }
}

PtyProcess::~PtyProcess() {
  if (!reaped_) {
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  ::close(master_);
}

void PtyProcess::send(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(master_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ended_ = true;
      return;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

bool PtyProcess::wait_readable(Clock::time_point deadline) {
  for (;;) {
    pollfd ready{master_, POLLIN, 0};
    const int n = ::poll(&ready, 1, milliseconds_until(deadline));
    if (n > 0) return true;
    if (n == 0) return false;
    if (errno != EINTR) return false;
  }
}

std::string PtyProcess::read_once(Clock::time_point deadline) {
  std::string bytes;
  while (!ended_ && wait_readable(deadline)) {
    char buffer[8192];
    const ssize_t n = ::read(master_, buffer, sizeof buffer);
    if (n > 0) {
      bytes.assign(buffer, static_cast<std::size_t>(n));
      break;
    }
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    ended_ = true;  // EIO: nobody holds the terminal's other side any more
  }
  return bytes;
}

std::optional<std::string> PtyProcess::read_until(std::string_view needle, Clock::time_point deadline) {
  std::string bytes;
  while (bytes.find(needle) == std::string::npos) {
    std::string more = read_once(deadline);
    if (more.empty()) return std::nullopt;
    bytes += more;
  }
  return bytes;
}

std::string PtyProcess::read_until_quiet(Clock::duration first, Clock::duration quiet) {
  std::string bytes = read_once(Clock::now() + first);
  if (bytes.empty()) return bytes;
  for (;;) {
    std::string more = read_once(Clock::now() + quiet);
    if (more.empty()) return bytes;
    bytes += more;
  }
}

std::string PtyProcess::drain() { return read_until_quiet(Clock::duration::zero(), Clock::duration::zero()); }

std::optional<long> PtyProcess::peak_rss_kb() const {
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  std::string field;
  while (status >> field) {
    if (field == "VmHWM:") {
      long kb = 0;
      if (status >> kb) return kb;
      return std::nullopt;
    }
  }
  return std::nullopt;
}

void PtyProcess::stop(int signal) {
  ::kill(pid_, signal);
  wait_for_exit(std::chrono::seconds(2));
}

rusage PtyProcess::wait_for_exit(Clock::duration timeout) {
  rusage usage{};
  if (reaped_) return usage;
  const Clock::time_point deadline = Clock::now() + timeout;
  int status = 0;
  for (;;) {
    // Reading keeps the program from blocking on a full terminal as it ends.
    read_once(std::min(deadline, Clock::now() + std::chrono::milliseconds(1)));
    const pid_t done = ::wait4(pid_, &status, WNOHANG, &usage);
    if (done == pid_ || (done < 0 && errno != EINTR)) break;
    if (Clock::now() >= deadline) {
      ::kill(pid_, SIGKILL);
      ::wait4(pid_, &status, 0, &usage);
      break;
    }
    if (ended_) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  reaped_ = true;
  wait_status_ = status;
  return usage;
}

}  // namespace synthdiv::latency
