#pragma once

#include <string>

#include "console/backend.h"
#include "devices/codeset.h"
#include "devices/glyph_encoding.h"
#include "devices/key_reader.h"
#include "devices/model_names.h"
#include "devices/text_output.h"

namespace synthdiv::devices {

// The screen as plain text (UTF-8 unless told otherwise): rows 1 to the last
// row that is not blank, each without its trailing blanks and ended by a line
// feed. A blank screen is the empty text.
std::string snapshot_text(const Screen& screen, GlyphEncoding encoding = GlyphEncoding::kUtf8);

// For pipes, scripts and screen readers: keys are the bytes of the input (a
// line feed, a lone CR or CR LF is one Enter), and the output holds a snapshot of the
// screen at every result pause and one at the end, nothing else. Snapshots
// are separated by a line holding a single form feed.
//
// When the run ends (an empty root, or the fatal error report) while
// standard input still holds keys, that rest is not divided: one line on
// the error descriptor says how many lines were left, so a stream of many
// polynomials never loses its rest silently. The output and the status
// stay as they are. A person at a terminal sees what they typed, so only
// input from a pipe or a file is told of.
//
// A failed write or read is not success: output that cannot be written ends
// the run at once (no more keys are taken), and exit_status() says what went
// wrong on the error descriptor and turns the run's status into 1.
//
// Pipes always carry UTF-8, whatever the locale, so scripts see the same
// bytes everywhere. On a terminal that cannot move its cursor (line mode)
// the terminal's `codeset` holds: a single-byte one gets plain ASCII.
// The line that tells of `lines` lines left unread (`more`: more than that).
std::string unread_input_notice(std::size_t lines, bool more);

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend(int input_fd, int output_fd, int error_fd, Codeset codeset = Codeset::kUtf8);

  KeyEvent wait_for_key(const Screen& screen, Wait wait) override;
  void close(const Screen& screen) override;

  // The line on keys left unread, if any are; close() says it, and so
  // must a front that prints the screens itself and never closes this.
  void tell_of_unread_keys();

  // The program's exit status for a run that ended with `status`: 1 after a
  // failed write or read, which is then told in one line ("synthdiv: write
  // error: No space left on device"), except for a reader that went away
  // (EPIPE), the ordinary way a filter is stopped.
  int exit_status(int status) const;

 private:
  void write_snapshot(const Screen& screen);

  TextOutput output_;
  int error_fd_;
  GlyphEncoding encoding_;
  KeyReader reader_;
  bool input_is_terminal_;
  bool first_snapshot_ = true;
  bool closed_ = false;
};

}  // namespace synthdiv::devices
