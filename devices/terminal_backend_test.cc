/*
 * Runs the terminal backend against a real pseudo-terminal and checks both ends: the keys it
 * returns, and the bytes and modes it leaves behind. The fixture holds the terminal side as the
 * keyboard and display, while the backend reads and writes the program side. Input is queued
 * before each wait, since test and backend share one thread. Cases in which the backend must die
 * by a signal run it in a forked child through child_status, and the parent then inspects the exit
 * status, modes and output.
 */
#include "devices/terminal_backend.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>

namespace synthdiv::devices {
namespace {

// Compares the four flag words and the VMIN and VTIME slots, which are the parts raw_modes
// changes; other control characters and line speeds are left out.
bool same_modes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
         a.c_cc[VMIN] == b.c_cc[VMIN] && a.c_cc[VTIME] == b.c_cc[VTIME];
}

// The backend on the program's side of a pseudo-terminal; the test plays
// the terminal on the other side.
class TerminalBackendTest : public testing::Test {
 protected:
  void SetUp() override {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    ASSERT_EQ(::openpty(&terminal_, &program_, nullptr, nullptr, &size), 0);
    // Recorded before any backend exists, so it is the state every way out must bring back.
    ASSERT_EQ(::tcgetattr(program_, &found_), 0);
  }
  void TearDown() override {
    // The hang-up test closes this end itself and leaves -1; a second close could hit a descriptor
    // number reused by then.
    if (terminal_ >= 0) ::close(terminal_);
    ::close(program_);
  }

  void type(std::string_view bytes) { ASSERT_EQ(::write(terminal_, bytes.data(), bytes.size()), ssize_t(bytes.size())); }
  void resize(int rows, int columns) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    ASSERT_EQ(::ioctl(terminal_, TIOCSWINSZ, &size), 0);
  }
  // What the program has written so far.
  std::string shown() {
    std::string out;
    char buffer[8192];
    // Collects until 50 ms pass without output. Reading drains the pty, so each call returns just
    // what was written since the previous one, and a call whose result is dropped serves to
    // discard earlier frames.
    pollfd ready{terminal_, POLLIN, 0};
    while (::poll(&ready, 1, 50) > 0) {
      ssize_t n = ::read(terminal_, buffer, sizeof buffer);
      if (n <= 0) break;
      out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
  }
  // Reads the modes through the fixture's own descriptor, which stays open when a child dies, so
  // what the child left can still be examined.
  termios modes() const {
    termios now{};
    ::tcgetattr(program_, &now);
    return now;
  }

  int terminal_ = -1;
  int program_ = -1;
  termios found_{};
  Screen screen_;
};

TEST_F(TerminalBackendTest, RawWhileOpenAndTheFoundModesAfterwards) {
  {
    TerminalBackend backend(program_, program_);
    termios raw = modes();
    EXPECT_EQ(raw.c_lflag & (ECHO | ICANON | ISIG | IEXTEN), 0u);
    EXPECT_EQ(raw.c_iflag & (ICRNL | IXON), 0u);
    EXPECT_EQ(raw.c_cc[VMIN], 1);
    backend.close(screen_);
    EXPECT_TRUE(same_modes(modes(), found_));
  }
  EXPECT_TRUE(same_modes(modes(), found_)) << "the destructor after close changes nothing";
  {
    TerminalBackend backend(program_, program_);
  }
  EXPECT_TRUE(same_modes(modes(), found_)) << "the destructor alone restores too";
}

TEST_F(TerminalBackendTest, KeysArriveInOrderAndControlKeysAreCharacters) {
  TerminalBackend backend(program_, program_);
  // With ISIG and IXON off, the first five bytes come through as codes 3, 26, 28, 19 and 17
  // instead of raising signals or stopping output. ESC [ D must join into one Left key without
  // swallowing the 1 behind it.
  type("\x03\x1a\x1c\x13\x11\r\x7f\x1b[D1");
  for (KeyEvent expected : {character_key(3), character_key(26), character_key(28), character_key(19), character_key(17),
                            character_key(kEnter), character_key(kBackspace), left_key(), character_key('1')}) {
    EXPECT_EQ(backend.wait_for_key(screen_, Wait::kLine), expected);
  }
}

TEST_F(TerminalBackendTest, HangupIsEndOfInputWithoutSpinning) {
  TerminalBackend backend(program_, program_);
  EXPECT_EQ(backend.exit_status(0), 0);
  ::close(terminal_);
  terminal_ = -1;
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(backend.wait_for_key(screen_, Wait::kLine), end_of_input());
  // The end of input must repeat: a second wait returns it again and does not block.
  EXPECT_EQ(backend.wait_for_key(screen_, Wait::kLine), end_of_input());
  backend.close(screen_);  // writes to a hung-up terminal fail quietly
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(backend.exit_status(0), 1) << "a run that lost its terminal is no success";
}

TEST_F(TerminalBackendTest, NarrowTerminalShowsTheNoticeThenTheScreenAgain) {
  screen_.at(1, 1) = 'S';
  TerminalBackend backend(program_, program_);
  type("a");
  EXPECT_EQ(backend.wait_for_key(screen_, Wait::kLine), character_key('a'));
  // The S directly after the clear sequence shows a full repaint starting at the top left cell.
  EXPECT_NE(shown().find("\x1b[2JS"), std::string::npos);

  resize(25, 70);
  // The pty is not this process's controlling terminal, so changing its size sends no signal here;
  // the test raises SIGWINCH itself.
  std::raise(SIGWINCH);
  type("b");
  EXPECT_EQ(backend.wait_for_key(screen_, Wait::kLine), character_key('b'));
  EXPECT_NE(shown().find("70x25"), std::string::npos);

  // Keys still count while the notice stands; the screen is drawn once the
  // terminal is large enough again.
  screen_.at(1, 2) = 'y';
  type("c");
  EXPECT_EQ(backend.wait_for_key(screen_, Wait::kLine), character_key('c'));
  // Empty output proves two things: the changed screen is held back, and the notice is not written
  // again for each key.
  EXPECT_EQ(shown(), "");

  // 24 rows are enough although the test began with 25. The repaint must include the y set while
  // the notice stood.
  resize(24, 80);
  std::raise(SIGWINCH);
  type("d");
  EXPECT_EQ(backend.wait_for_key(screen_, Wait::kLine), character_key('d'));
  EXPECT_NE(shown().find("\x1b[2JSy"), std::string::npos);
}

// A paste hands keys on without looking for signals each time; a resize
// during one is still acted on while the pasted keys keep coming.
TEST_F(TerminalBackendTest, ResizeDuringAPasteIsDrawnBeforeThePasteEnds) {
  TerminalBackend backend(program_, program_);
  // With K for kKeysPerClockRead, the test takes 2 + (K + 1) of the 3K keys, so 2K - 3 are still
  // queued when the notice is looked for.
  type(std::string(3 * FramePacer::kKeysPerClockRead, 'a'));
  for (int i = 0; i < 2; ++i) EXPECT_EQ(backend.wait_for_key(screen_, Wait::kLine), character_key('a'));
  shown();
  resize(25, 70);
  std::raise(SIGWINCH);
  for (int i = 0; i <= FramePacer::kKeysPerClockRead; ++i) backend.wait_for_key(screen_, Wait::kLine);
  EXPECT_NE(shown().find("70x25"), std::string::npos);
}

// Runs `body` in a child that owns a backend on the pty, and returns how it
// ended; the parent then checks the terminal it left behind.
template <typename Body>
int child_status(int program_fd, Body body) {
  pid_t child = ::fork();
  if (child == 0) {
    rlimit no_core{0, 0};  // SIGQUIT and the crash signals would dump core
    ::setrlimit(RLIMIT_CORE, &no_core);
    TerminalBackend backend(program_fd, program_fd);
    Screen screen;
    // A position away from the corner, so that the ESC [3;7H expected by the parent can come from
    // this screen's cursor.
    screen.row = 3;
    screen.column = 7;
    // The key was typed before the fork, so it must survive the switch to raw mode or this wait
    // would block.
    backend.wait_for_key(screen, Wait::kKey);  // draws, then takes the key the parent typed
    // A body that returns leads to _exit(0), which skips the backend's destructor and the test
    // runner's cleanup. The parent then sees a normal exit, and its WIFSIGNALED check fails.
    body(backend, screen);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

TEST_F(TerminalBackendTest, TerminatingSignalRestoresThenDiesByIt) {
  for (int terminating : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
    type("k");
    int status = child_status(program_, [terminating](TerminalBackend& backend, const Screen& screen) {
      ::kill(::getpid(), terminating);  // as if sent from outside while waiting
      // No key is left by now, so only acting on the signal can end this wait.
      backend.wait_for_key(screen, Wait::kKey);
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), terminating);
    EXPECT_TRUE(same_modes(modes(), found_));
    std::string out = shown();
    // The last 12 bytes are two six-byte sequences: the cursor goes to row 3, column 7, and is
    // then made visible.
    EXPECT_EQ(out.substr(out.size() - 12), "\x1b[3;7H\x1b[?25h") << testing::PrintToString(out);
  }
}

TEST_F(TerminalBackendTest, SignalWhileBusyStillEndsTheProgramAtClose) {
  type("k");
  int status = child_status(program_, [](TerminalBackend& backend, const Screen& screen) {
    ::kill(::getpid(), SIGTERM);  // between two waits, and the next step is the end
    // No wait follows the signal here, so close itself has to notice it; otherwise the child would
    // exit with status 0.
    backend.close(screen);
  });
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_TRUE(same_modes(modes(), found_));
}

TEST_F(TerminalBackendTest, TerminatingSignalDuringAPasteEndsItWhileKeysStillWait) {
  type("k" + std::string(3 * FramePacer::kKeysPerClockRead, 'a'));
  int status = child_status(program_, [](TerminalBackend& backend, const Screen& screen) {
    backend.wait_for_key(screen, Wait::kLine);
    ::kill(::getpid(), SIGTERM);
    // These waits never run out of keys: K + 3 of the 3K + 1 typed are taken at most. The loop
    // therefore ends normally if the signal goes unnoticed, and the status shows it.
    for (int i = 0; i <= FramePacer::kKeysPerClockRead; ++i) backend.wait_for_key(screen, Wait::kLine);
  });
  ASSERT_TRUE(WIFSIGNALED(status)) << "the paste ran on past the signal";
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_TRUE(same_modes(modes(), found_));
}

TEST_F(TerminalBackendTest, CrashRestoresInTheHandlerThenDiesByTheSignal) {
  for (int crash : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
    type("k");
    // The body makes no further backend call and _exit runs no destructor, which leaves the signal
    // handler as the one place that can restore the modes.
    int status = child_status(program_, [crash](TerminalBackend&, const Screen&) { std::raise(crash); });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), crash);
    EXPECT_TRUE(same_modes(modes(), found_));
    std::string out = shown();
    EXPECT_EQ(out.substr(out.size() - 12), "\x1b[3;7H\x1b[?25h") << testing::PrintToString(out);
  }
}

}  // namespace
}  // namespace synthdiv::devices
