#pragma once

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
class TextOutput {
 public:
  TextOutput(int fd, int error_fd) : fd_(fd), error_fd_(error_fd) {}

  // Whether the text went out, with everything before it.
  bool write(std::string_view text);
  bool failed() const { return error_ != 0; }

  // `status`, or 1 after a failed write, which is then told.
  int exit_status(int status) const;

 private:
  int fd_;
  int error_fd_;
  int error_ = 0;
};

}  // namespace synthdiv::devices
