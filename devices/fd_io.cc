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

WholeFile read_whole_file(std::string_view path) {
  const bool standard_input = path == "-";
  const std::string name = standard_input ? std::string("standard input") : std::string(path);
  const int fd = standard_input ? STDIN_FILENO : ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {"", "cannot open " + name + ": " + std::strerror(errno)};
  WholeFile file;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      file.text.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      file = {"", "cannot read " + name + ": " + std::strerror(errno)};
      break;
    }
  }
  if (!standard_input) ::close(fd);
  return file;
}

}  // namespace synthdiv::devices
