#pragma once

#include <string>

#include "console/backend.h"
#include "console/codeset.h"
#include "console/glyph_encoding.h"
#include "console/key_reader.h"

namespace synthdiv::console {

// The screen as plain text (UTF-8 unless told otherwise): rows 1 to the last
// row that is not blank, each without its trailing blanks and ended by a line
// feed. A blank screen is the empty text.
std::string snapshot_text(const Screen& screen, GlyphEncoding encoding = GlyphEncoding::kUtf8);

// For pipes, scripts and screen readers: keys are the bytes of the input (a
// line feed, or CR LF, is Enter), and the output holds a snapshot of the
// screen at every result pause and one at the end, nothing else. Snapshots
// are separated by a line holding a single form feed.
//
// Pipes always carry UTF-8, whatever the locale, so scripts see the same
// bytes everywhere. On a terminal that cannot move its cursor (line mode)
// the terminal's `codeset` holds: a single-byte one gets plain ASCII.
class HeadlessBackend : public Backend {
 public:
  HeadlessBackend(int input_fd, int output_fd, Codeset codeset = Codeset::kUtf8);

  KeyEvent wait_for_key(const Screen& screen, Wait wait) override;
  void close(const Screen& screen) override;

 private:
  void write_snapshot(const Screen& screen);

  int output_fd_;
  GlyphEncoding encoding_;
  KeyReader reader_;
  bool first_snapshot_ = true;
  bool closed_ = false;
};

}  // namespace synthdiv::console
