#include "devices/key_reader.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace synthdiv::devices {
namespace {

// poll's timeout: -1 waits for ever.
int timeout_ms(const KeyDecoder& decoder) {
  const std::optional<std::chrono::milliseconds> left = decoder.time_left(KeyDecoder::Clock::now());
  return left ? static_cast<int>(left->count()) : -1;
}

}  // namespace

KeyReader::Outcome KeyReader::wait_for_input(int wake_fd) {
  for (;;) {
    if (decoder_.has_key()) return Outcome::kKey;
    if (ended_) return Outcome::kEnded;

    pollfd fds[2] = {{fd_, POLLIN, 0}, {wake_fd, POLLIN, 0}};
    const nfds_t count = wake_fd >= 0 ? 2 : 1;
    int ready = ::poll(fds, count, timeout_ms(decoder_));
    if (ready < 0) {
      if (errno == EINTR) continue;  // a handler woke us; its byte is in wake_fd
      end(errno);
      continue;
    }
    if (count == 2 && fds[1].revents != 0) return Outcome::kWoken;
    if (fds[0].revents & POLLNVAL) {
      end(EBADF);  // standard input was closed before we started
    } else if ((fds[0].revents & POLLERR) && !(fds[0].revents & POLLIN)) {
      end(EIO);
    } else if (fds[0].revents != 0) {
      read_input();
    }
    // A sequence is settled by silence only: a poll that timed out with
    // nothing to read. Input that waited while the program was busy still
    // continues the sequence it belongs to.
    if (ready == 0) decoder_.advance_time(KeyDecoder::Clock::now());
  }
}

KeyEvent KeyReader::take() {
  std::optional<KeyEvent> key = decoder_.next_key();
  return key ? *key : end_of_input();
}

void KeyReader::read_input() {
  char buffer[4096];
  ssize_t n = ::read(fd_, buffer, sizeof buffer);
  if (n > 0) {
    decoder_.feed({buffer, static_cast<std::size_t>(n)}, KeyDecoder::Clock::now());
    return;
  }
  if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) return;
  end(n < 0 ? errno : 0);
}

bool KeyReader::read_ready_input() {
  if (ended_) return false;
  pollfd input{fd_, POLLIN, 0};
  if (::poll(&input, 1, 0) > 0 && (input.revents & POLLIN)) read_input();
  return decoder_.has_key();
}

KeyReader::LinesLeft KeyReader::take_lines_left() {
  // Enough to tell a person how much is left without reading a huge file.
  constexpr std::size_t kMostRead = std::size_t{1} << 20;
  LinesLeft left;
  std::size_t read = 0;
  for (int unread = 0; !ended_ && ::ioctl(fd_, FIONREAD, &unread) == 0 && unread > 0;) {
    if (read >= kMostRead) {
      left.more = true;
      break;
    }
    char buffer[4096];
    const ssize_t n = ::read(fd_, buffer, std::min(sizeof buffer, static_cast<std::size_t>(unread)));
    if (n <= 0) break;
    read += static_cast<std::size_t>(n);
    decoder_.feed({buffer, static_cast<std::size_t>(n)}, KeyDecoder::Clock::now());
  }
  decoder_.finish();
  bool line_open = false;
  while (const std::optional<KeyEvent> key = decoder_.next_key()) {
    const bool enter = key->kind == KeyKind::kCharacter && key->code == kEnter;
    if (enter) ++left.lines;
    line_open = !enter;
  }
  if (line_open) ++left.lines;
  return left;
}

void KeyReader::end(int error) {
  ended_ = true;
  error_ = error;
  decoder_.finish();
}

}  // namespace synthdiv::devices
