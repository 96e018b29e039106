// The whole line mode, as a pipe or a dumb terminal runs it: the fuzzer's
// bytes are standard input, read by the key reader, taken by the real main
// loop and printed by the headless backend, once in each codeset. Whatever
// the bytes, the run ends with status 0 and nothing on the error descriptor,
// and the output is text a terminal shows as it is: well-formed in the
// codeset (UTF-8, or ASCII for a single-byte terminal), no control byte but
// the line feeds and the form feeds that separate snapshots, each snapshot
// at most 25 rows of at most 80 glyphs.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/main_loop.h"
#include "console/console.h"
#include "devices/codeset.h"
#include "devices/headless_backend.h"
#include "fuzz/fuzz_check.h"

namespace {

using synthdiv::devices::Codeset;

// A descriptor on memory: a file the reader polls and reads like any other,
// however large the input.
class MemoryFile {
 public:
  MemoryFile() : fd_(::memfd_create("fuzz_line_mode", MFD_CLOEXEC)) { FUZZ_CHECK(fd_ >= 0); }
  ~MemoryFile() { ::close(fd_); }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  int fd() const { return fd_; }
  void fill(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
      FUZZ_CHECK(n > 0);
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    rewind();
  }
  std::string contents() {
    rewind();
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(n));
    return out;
  }

 private:
  void rewind() { FUZZ_CHECK(::lseek(fd_, 0, SEEK_SET) == 0); }
  int fd_;
};

// The length of the well-formed UTF-8 character at the start of `text`
// (shortest form, no surrogate, at most U+10FFFF), or 0; `code` is its code.
std::size_t utf8_character(std::string_view text, char32_t& code) {
  struct Form {
    unsigned char first, last;  // the lead bytes of this length
    std::size_t length;
    char32_t least;  // the smallest code in its shortest form
  };
  static constexpr Form kForms[] = {{0x00, 0x7F, 1, 0}, {0xC2, 0xDF, 2, 0x80}, {0xE0, 0xEF, 3, 0x800},
                                    {0xF0, 0xF4, 4, 0x10000}};
  const auto lead = static_cast<unsigned char>(text[0]);
  for (const Form& form : kForms) {
    if (lead < form.first || lead > form.last) continue;
    if (text.size() < form.length) return 0;
    code = form.length == 1 ? lead : lead & (0x7F >> form.length);
    for (std::size_t i = 1; i < form.length; ++i) {
      const auto next = static_cast<unsigned char>(text[i]);
      if ((next & 0xC0) != 0x80) return 0;
      code = (code << 6) | (next & 0x3F);
    }
    if (code < form.least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return form.length;
  }
  return 0;
}

bool control(char32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

// One row of a snapshot: glyphs only, at most 80 of them.
void check_row(std::string_view row, Codeset codeset) {
  int glyphs = 0;
  while (!row.empty()) {
    char32_t code = static_cast<unsigned char>(row[0]);
    const std::size_t length = codeset == Codeset::kUtf8 ? utf8_character(row, code) : 1;
    FUZZ_CHECK(length != 0);
    FUZZ_CHECK(!control(code));
    FUZZ_CHECK(codeset == Codeset::kUtf8 || code < 0x80);
    ++glyphs;
    row.remove_prefix(length);
  }
  FUZZ_CHECK(glyphs <= 80);
}

// Snapshots of lines ended by a line feed, separated by a line holding a
// single form feed.
void check_output(std::string_view out, Codeset codeset) {
  FUZZ_CHECK(!out.empty());
  FUZZ_CHECK(out.back() == '\n');
  int rows = 0;
  while (!out.empty()) {
    const std::size_t end = out.find('\n');
    const std::string_view row = out.substr(0, end);
    out.remove_prefix(end + 1);
    if (row == "\f") {
      rows = 0;
      continue;
    }
    check_row(row, codeset);
    FUZZ_CHECK(++rows <= 25);
  }
}

void run_line_mode(std::string_view keys, Codeset codeset) {
  MemoryFile input, output, error;
  input.fill(keys);
  int status = 0;
  {
    synthdiv::devices::HeadlessBackend backend(input.fd(), output.fd(), error.fd(), codeset);
    synthdiv::console::Console console(backend);
    status = backend.exit_status(synthdiv::app::run_main_loop(console));
  }
  FUZZ_CHECK(status == 0);
  // Standard error holds nothing, or the one line that tells of lines left
  // unread when an empty root ended the run before the input did.
  const std::string said = error.contents();
  FUZZ_CHECK(said.empty() || (said.starts_with("synthdiv: the run ended with ") &&
                              said.ends_with(" of input left unread; 'synthdiv divide' divides one polynomial by many roots, "
                                             "and 'synthdiv sheet' many polynomials, one a line\n") &&
                              said.find('\n') == said.size() - 1));
  check_output(output.contents(), codeset);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view keys(reinterpret_cast<const char*>(data), size);
  run_line_mode(keys, Codeset::kUtf8);
  run_line_mode(keys, Codeset::kSingleByte);
  return 0;
}
