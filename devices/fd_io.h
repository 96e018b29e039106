#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace synthdiv::devices {

// Writes all of `bytes`, going on after a partial write, an interruption or a
// full non-blocking descriptor. Returns 0, or the errno of the write that
// failed (a closed terminal or pipe, a full disk): the caller decides whether
// that is worth saying.
int write_all(int fd, std::string_view bytes);

// Writes as much of `bytes` as `fd` takes at once and gives up on the rest,
// never waiting: the way out of a program whose terminal may have stopped
// reading. Async-signal-safe, so a signal handler may call it; the
// descriptor's blocking mode is put back before it returns.
void write_without_blocking(int fd, std::string_view bytes);

// A file read one line at a time, or standard input for "-": it never holds
// more than the longest line it takes and one read beside it, so that an
// input without end (/dev/zero, a generator on a pipe) costs no more memory
// than a short one.
class LineReader {
 public:
  enum class Read {
    kLine,     // line() is the next line, without its line feed
    kTooLong,  // the next line is longer than `longest_line`; reading ends here
    kEnd,
    kFailed,   // line() says why: "cannot open p.txt: No such file or directory"
  };

  LineReader(std::string_view path, std::size_t longest_line);
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  Read next();
  // Good until the next call.
  std::string_view line() const { return line_; }

 private:
  int fd_ = -1;
  bool owned_ = false;
  std::string name_;
  std::size_t longest_;
  std::string buffer_;
  std::size_t start_ = 0;  // the unread bytes are buffer_[start_, end_)
  std::size_t end_ = 0;
  std::size_t scanned_ = 0;  // no line feed in buffer_[start_, scanned_)
  bool at_end_ = false;
  std::string error_;
  std::string_view line_;
};

}  // namespace synthdiv::devices
