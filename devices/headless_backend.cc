#include "devices/headless_backend.h"

#include <unistd.h>

#include "console/screen_text.h"
#include "devices/fd_io.h"

namespace synthdiv::devices {

std::string snapshot_text(const Screen& screen, GlyphEncoding encoding) {
  return console::screen_text(screen, [encoding](std::uint8_t byte) { return encode_glyph(encoding, byte).bytes; });
}

std::string unread_input_notice(std::size_t lines, bool more) {
  return "synthdiv: the run ended with " + std::string(more ? "more than " : "") + std::to_string(lines) +
         (lines == 1 && !more ? " line" : " lines") +
         " of input left unread; 'synthdiv divide' divides one polynomial by many roots, and 'synthdiv sheet' "
         "many polynomials, one a line\n";
}

HeadlessBackend::HeadlessBackend(int input_fd, int output_fd, int error_fd, Codeset codeset)
    : output_(output_fd, error_fd),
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
  if (!output_.failed()) tell_of_unread_keys();
}

void HeadlessBackend::tell_of_unread_keys() {
  if (input_is_terminal_) return;
  const KeyReader::LinesLeft left = reader_.take_lines_left();
  if (left.lines > 0) write_all(error_fd_, unread_input_notice(left.lines, left.more));
}

void HeadlessBackend::write_snapshot(const Screen& screen) {
  std::string out = first_snapshot_ ? std::string() : std::string("\f\n");
  first_snapshot_ = false;
  out += snapshot_text(screen, encoding_);
  // Nobody sees what comes next: end the run instead of dividing into the void.
  if (!output_.write(out)) closed_ = true;
}

int HeadlessBackend::exit_status(int status) const {
  if (output_.failed()) return output_.exit_status(status);
  if (reader_.error() == 0) return status;
  write_all(error_fd_, io_error_line("read", reader_.error()));  // if even this fails, the status still tells
  return 1;
}

}  // namespace synthdiv::devices
