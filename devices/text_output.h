#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace synthdiv::devices {

// The one line that tells of a failed read or write:
// "synthdiv: write error: No space left on device".
std::string io_error_line(std::string_view what, int error);

// Text that goes out on one descriptor, with the rule every text front
// follows for a failed write: the first failure stops every later write,
// and at the end it turns the run's status into 1 and is told in one line
// on the error descriptor, except for a reader that went away (EPIPE), the
// ordinary way a filter is stopped, which ends the run quietly.
//
// With a `gather` size the text is gathered and goes out in writes of at
// least that many bytes, for a command that makes its output in many small
// pieces; flush() sends the rest. Without one each text goes out at once,
// as a person waiting at a pipe expects.
class TextOutput {
 public:
  TextOutput(int fd, int error_fd, std::size_t gather = 0) : fd_(fd), error_fd_(error_fd), gather_(gather) {}

  // Whether the text went out (or was gathered), with everything before it.
  bool write(std::string_view text);
  // Sends what was gathered; whether everything went out.
  bool flush();
  bool failed() const { return error_ != 0; }

  // `status`, or 1 after a failed write, which is then told; after flush()
  // when text is gathered.
  int exit_status(int status) const;

 private:
  int fd_;
  int error_fd_;
  std::size_t gather_;
  std::string gathered_;
  int error_ = 0;
};

}  // namespace synthdiv::devices
