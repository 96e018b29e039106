/*
 * Splits a descriptor's bytes into lines through one buffer. next_line searches it first and calls
 * read_more only when no line feed is left in it. read_more blocks until it has added bytes or
 * input has ended.
 */
#include "devices/line_input.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace synthdiv::devices {

bool LineInput::read_more() {
  char chunk[4096];
  for (;;) {
    const ssize_t n = ::read(fd_, chunk, sizeof chunk);
    if (n > 0) {
      const auto count = static_cast<std::size_t>(n);
      if (!dropping_) {
        buffer_.append(chunk, count);
        return true;
      }
      // Past the bound, only the line feed that ends the long line counts.
      const std::string_view bytes(chunk, count);
      const std::size_t feed = bytes.find('\n');
      if (feed != std::string_view::npos) {
        dropping_ = false;
        // The line feed itself is kept, since next_line needs it to end the shortened line.
        buffer_.append(bytes.substr(feed));
        return true;
      }
      continue;
    }
    if (n == 0) {
      ended_ = true;
      return false;
    }
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      // A descriptor left non-blocking by whoever shares it: wait for it.
      pollfd in{fd_, POLLIN, 0};
      if (::poll(&in, 1, -1) >= 0 || errno == EINTR) continue;
    }
    // After a failed poll this is poll's errno, not read's.
    error_ = errno;
    ended_ = true;
    return false;
  }
}

std::optional<std::string> LineInput::next_line() {
  for (;;) {
    const std::size_t feed = buffer_.find('\n', scanned_);
    if (feed != std::string::npos) {
      std::string line = buffer_.substr(0, feed);
      buffer_.erase(0, feed + 1);
      scanned_ = 0;
      return line;
    }
    // The next search starts at the new bytes, so a long line is not rescanned with every chunk.
    scanned_ = buffer_.size();
    if (buffer_.size() > kLongestLine) {
      buffer_.resize(kLongestLine);
      scanned_ = kLongestLine;
      dropping_ = true;
    }
    if (ended_ || !read_more()) {
      if (buffer_.empty() && !dropping_) return std::nullopt;
      std::string line = std::move(buffer_);
      // A moved-from string has unspecified contents, so it is emptied explicitly.
      buffer_.clear();
      scanned_ = 0;
      dropping_ = false;
      return line;
    }
  }
}

}  // namespace synthdiv::devices
