/*
 * Loops over write, dropping the bytes already taken from the front of the view, until it is empty
 * or an error ends it.
 */
#include "console/fd_io.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace synthdiv::console {

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd out{fd, POLLOUT, 0};
      // The timeout of -1 waits for ever; an interrupted poll only leads back to write.
      if (::poll(&out, 1, -1) < 0 && errno != EINTR) return false;
      continue;
    }
    return false;
  }
  return true;
}

}  // namespace synthdiv::console
