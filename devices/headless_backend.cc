#include "devices/headless_backend.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "devices/fd_io.h"

namespace synthdiv::devices {

std::string snapshot_text(const Screen& screen, GlyphEncoding encoding) {
  auto blank = [](std::uint8_t byte) { return byte == ' ' || byte == 0; };
  auto row_end = [&](int row) {
    int last = kColumns;
    while (last > 0 && blank(screen.at(row, last))) --last;
    return last;
  };
  int last_row = kRows;
  while (last_row > 0 && row_end(last_row) == 0) --last_row;

  std::string text;
  for (int row = 1; row <= last_row; ++row) {
    const int end = row_end(row);
    for (int column = 1; column <= end; ++column) text += encode_glyph(encoding, screen.at(row, column)).bytes;
    text += '\n';
  }
  return text;
}

std::string unread_input_notice(std::size_t keys) {
  return "synthdiv: the run ended with " + std::to_string(keys) + (keys == 1 ? " key" : " keys") +
         " of input left unread; 'synthdiv sheet' divides many polynomials, one a line\n";
}

HeadlessBackend::HeadlessBackend(int input_fd, int output_fd, int error_fd, Codeset codeset)
    : output_fd_(output_fd),
      error_fd_(error_fd),
      encoding_(codeset == Codeset::kUtf8 ? GlyphEncoding::kUtf8 : GlyphEncoding::kAscii),
      reader_(input_fd, InputFlavour::kHeadless, codeset),
      input_is_terminal_(::isatty(input_fd) == 1) {}

KeyEvent HeadlessBackend::wait_for_key(const Screen& screen, Wait wait) {
  if (closed_) return end_of_input();
  // Only the result pause shows the screen: it is where a division stands
  // complete. Line reads happen at every entry and would only repeat it.
  if (wait == Wait::kKey) write_snapshot(screen);
  if (closed_) return end_of_input();
  // With no wake descriptor the only outcomes are a key and the end.
  if (reader_.wait(-1) == KeyReader::Outcome::kKey) return reader_.take();
  return end_of_input();
}

void HeadlessBackend::close(const Screen& screen) {
  if (closed_) return;
  closed_ = true;
  write_snapshot(screen);
  if (write_error_ == 0) tell_of_unread_keys();
}

void HeadlessBackend::tell_of_unread_keys() {
  if (input_is_terminal_) return;
  const std::size_t left = reader_.keys_left();
  if (left > 0) write_all(error_fd_, unread_input_notice(left));
}

void HeadlessBackend::write_snapshot(const Screen& screen) {
  std::string out = first_snapshot_ ? std::string() : std::string("\f\n");
  first_snapshot_ = false;
  out += snapshot_text(screen, encoding_);
  write_error_ = write_all(output_fd_, out);
  // Nobody sees what comes next: end the run instead of dividing into the void.
  if (write_error_ != 0) closed_ = true;
}

int HeadlessBackend::exit_status(int status) const {
  const char* what = nullptr;
  int error = 0;
  if (write_error_ != 0) {
    if (write_error_ == EPIPE) return 1;
    what = "write";
    error = write_error_;
  } else if (reader_.error() != 0) {
    what = "read";
    error = reader_.error();
  } else {
    return status;
  }
  std::string line = std::string("synthdiv: ") + what + " error: " + std::strerror(error) + "\n";
  write_all(error_fd_, line);  // if even this fails, the status still tells
  return 1;
}

}  // namespace synthdiv::devices
