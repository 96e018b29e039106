#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace synthdiv::devices {

// Lines from a descriptor, for the commands that ask and take an answer a
// line: a terminal in its own line editing, a pipe or a file. A last line
// without a line feed is a line too. A line longer than kLongestLine keeps
// its start and drops the rest, so no input can make one of any size.
class LineInput {
 public:
  static constexpr std::size_t kLongestLine = 65536;

  explicit LineInput(int fd) : fd_(fd) {}

  // The next line without its line feed; nullopt once input has ended (end
  // of file, or a failed read: see error()), and at every call after.
  std::optional<std::string> next_line();

  // The errno of the read that failed, 0 for the end of the input itself.
  int error() const { return error_; }

 private:
  bool read_more();

  int fd_;
  std::string buffer_;
  std::size_t scanned_ = 0;  // the buffer's bytes known to hold no line feed
  bool dropping_ = false;    // past kLongestLine: skipping to the line feed
  bool ended_ = false;
  int error_ = 0;
};

}  // namespace synthdiv::devices
