#include "devices/fd_io.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace synthdiv::devices {

int write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd out{fd, POLLOUT, 0};
      if (::poll(&out, 1, -1) < 0 && errno != EINTR) return errno;
      continue;
    }
    // write() returns 0 only for an empty buffer; count it as a failure
    // rather than loop on it.
    return n < 0 ? errno : EIO;
  }
  return 0;
}

void write_without_blocking(int fd, std::string_view bytes) {
  const int saved_errno = errno;
  // The descriptor's file description is shared with the shell that started
  // us, so its flags go back as found before anyone else sees them.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0 && (flags & O_NONBLOCK) == 0) ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (!(n < 0 && errno == EINTR)) {
      break;
    }
  }
  if (flags >= 0 && (flags & O_NONBLOCK) == 0) ::fcntl(fd, F_SETFL, flags);
  errno = saved_errno;
}

LineReader::LineReader(std::string_view path, std::size_t longest_line)
    : name_(path == "-" ? std::string("standard input") : std::string(path)), longest_(longest_line) {
  if (path == "-") {
    fd_ = STDIN_FILENO;
  } else {
    fd_ = ::open(name_.c_str(), O_RDONLY | O_CLOEXEC);
    owned_ = fd_ >= 0;
    if (fd_ < 0) error_ = "cannot open " + name_ + ": " + std::strerror(errno);
  }
  // Room for the longest line, its line feed and a whole read after it.
  if (error_.empty()) buffer_.resize(longest_ + 1 + 65536);
}

LineReader::~LineReader() {
  if (owned_) ::close(fd_);
}

LineReader::Read LineReader::next() {
  for (;;) {
    if (!error_.empty()) {
      line_ = error_;
      return Read::kFailed;
    }
    const std::string_view unread(buffer_.data() + start_, end_ - start_);
    const std::size_t feed = unread.find('\n', scanned_ - start_);
    if (feed != std::string_view::npos || (at_end_ && !unread.empty())) {
      line_ = unread.substr(0, feed);
      start_ += feed == std::string_view::npos ? unread.size() : feed + 1;
      scanned_ = start_;
      return line_.size() > longest_ ? Read::kTooLong : Read::kLine;
    }
    if (unread.size() > longest_) return Read::kTooLong;
    if (at_end_) return Read::kEnd;
    scanned_ = end_;
    if (start_ > 0) {
      std::memmove(buffer_.data(), buffer_.data() + start_, end_ - start_);
      end_ -= start_;
      scanned_ -= start_;
      start_ = 0;
    }
    const ssize_t n = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
    if (n > 0) {
      end_ += static_cast<std::size_t>(n);
    } else if (n == 0) {
      at_end_ = true;
    } else if (errno != EINTR) {
      error_ = "cannot read " + name_ + ": " + std::strerror(errno);
    }
  }
}

}  // namespace synthdiv::devices
