/*
 * Tests the snapshot text on its own, then the headless backend through two real pipes in a single
 * thread. Each backend test writes its whole input and closes that pipe before asking for keys,
 * because the backend waits without a time limit and would otherwise hang once the keys ran out.
 */
#include "devices/headless_backend.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/doubles/test_screen.h"

namespace synthdiv::devices {

using console::screen_with;
namespace {

TEST(SnapshotText, RowsUpToTheLastNonBlankOneWithoutTrailingBlanks) {
  // Row 6 holds only zero bytes and spaces, both blank, so the text stops at row 4. Its explicit
  // length of 4 keeps the zeros from ending the string.
  Screen screen = screen_with({{1, "Synthetic Division   "},
                               {2, "       2\xb3      1"},
                               {4, "        \xc0\xc4\xc4"},
                               {6, std::string_view("\0\0  ", 4)}});
  screen.at(3, 1) = 0;  // a zero byte inside a row shows as a blank
  screen.at(3, 2) = 'x';
  EXPECT_EQ(snapshot_text(screen),
            "Synthetic Division\n"
            "       2\u2502      1\n"
            " x\n"
            "        \u2514\u2500\u2500\n");
  EXPECT_EQ(snapshot_text(Screen{}), "");

  Screen bottom;
  bottom.at(25, 80) = 0x01;
  EXPECT_EQ(snapshot_text(bottom), std::string(24, '\n') + std::string(79, ' ') + "\u263A\n");
}

// The backend between two pipes: keys go in one, snapshots come out of the other.
class HeadlessBackendTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::pipe(keys_), 0);
    // Non-blocking, because the write end stays open here: a read of the drained pipe must fail
    // rather than wait.
    ASSERT_EQ(::pipe2(output_, O_NONBLOCK), 0);
    backend_.emplace(keys_[0], output_[1], -1);
  }
  void TearDown() override {
    for (int fd : {keys_[0], keys_[1], output_[0], output_[1]}) {
      if (fd >= 0) ::close(fd);
    }
  }
  void type(std::string_view bytes) { ASSERT_EQ(::write(keys_[1], bytes.data(), bytes.size()), ssize_t(bytes.size())); }
  void end_input() {
    ::close(keys_[1]);
    // Keeps TearDown from closing the same descriptor number twice.
    keys_[1] = -1;
  }
  // Returns only what was written since the last call, as reading empties the pipe.
  std::string output() {
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = ::read(output_[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(n));
    return out;
  }

  int keys_[2] = {-1, -1};
  int output_[2] = {-1, -1};
  std::optional<HeadlessBackend> backend_;
};

TEST_F(HeadlessBackendTest, SnapshotsAtPausesAndAtCloseSeparatedByFormFeedLines) {
  const Screen entry = screen_with({{1, "Synthetic Division"}});
  const Screen result = screen_with({{1, "Synthetic Division"}, {8, "(x - 2)"}});
  // Three keys: '1', one Enter for CR LF, and 'x'.
  type("1\r\nx");
  end_input();

  EXPECT_EQ(backend_->wait_for_key(entry, Wait::kLine), character_key('1'));
  EXPECT_EQ(backend_->wait_for_key(entry, Wait::kLine), character_key(kEnter));
  EXPECT_EQ(output(), "") << "a line read shows nothing";

  EXPECT_EQ(backend_->wait_for_key(result, Wait::kKey), character_key('x'));
  EXPECT_EQ(output(), snapshot_text(result));

  EXPECT_EQ(backend_->wait_for_key(entry, Wait::kLine), end_of_input());
  EXPECT_EQ(backend_->wait_for_key(entry, Wait::kLine), end_of_input()) << "the end stays the end";
  // Reaching the end of input does not close the backend, so this first call still writes a
  // snapshot.
  backend_->close(entry);
  backend_->close(entry);
  EXPECT_EQ(output(), "\f\n" + snapshot_text(entry)) << "one snapshot at close, however often it is called";
}

TEST_F(HeadlessBackendTest, LoneEscAtTheEndOfInputIsEsc) {
  type("\x1b");
  // Headless input has no escape timeout, so only the end of input settles the lone Esc.
  end_input();
  EXPECT_EQ(backend_->wait_for_key(Screen{}, Wait::kLine), character_key(kEsc));
  EXPECT_EQ(backend_->wait_for_key(Screen{}, Wait::kLine), end_of_input());
}

}  // namespace
}  // namespace synthdiv::devices
