/*
 * Writes text directly or through a buffer and keeps the first error, which stops later writes and
 * decides the exit status.
 */
#include "devices/text_output.h"

#include <cerrno>
#include <cstring>

#include "devices/fd_io.h"

namespace synthdiv::devices {

std::string io_error_line(std::string_view what, int error) {
  return "synthdiv: " + std::string(what) + " error: " + std::strerror(error) + "\n";
}

bool TextOutput::write(std::string_view text) {
  if (error_ != 0) return false;
  // Skips the copy for large text, but only with nothing gathered, which must go out first.
  if (gathered_.empty() && text.size() >= gather_) {
    error_ = write_all(fd_, text);
    return error_ == 0;
  }
  gathered_ += text;
  return gathered_.size() < gather_ || flush();
}

bool TextOutput::flush() {
  if (error_ == 0 && !gathered_.empty()) error_ = write_all(fd_, gathered_);
  // Dropped after a failure too, since the kept error rules out a retry.
  gathered_.clear();
  return error_ == 0;
}

int TextOutput::exit_status(int status) const {
  if (error_ == 0) return status;
  if (error_ != EPIPE) write_all(error_fd_, io_error_line("write", error_));  // if even this fails, the status still tells
  return 1;
}

}  // namespace synthdiv::devices
