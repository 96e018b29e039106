#pragma once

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

// A whole file, or standard input for "-"; or, in `error`, the one line
// that says why it could not be read ("cannot open p.txt: No such file or
// directory").
struct WholeFile {
  std::string text;
  std::string error;
};
WholeFile read_whole_file(std::string_view path);

}  // namespace synthdiv::devices
