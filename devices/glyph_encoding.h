#pragma once

#include <cstdint>
#include <string_view>

#include "console/screen_text.h"

namespace synthdiv::devices {

// How cell glyphs reach a terminal. A UTF-8 terminal gets each code page 437
// glyph as itself. A terminal whose locale has another character set would
// show UTF-8 as mojibake, so it gets ASCII only: the box-drawing glyphs
// through the terminal's own line-drawing set (DEC special graphics, which
// xterm, the Linux console, tmux and screen all have), everything else as
// its closest ASCII letter or sign, or '?'. A terminal that cannot switch
// sets at all (line mode on a dumb terminal) gets plain ASCII lines for the
// box drawing as well: '|', '-' and '+'.
enum class GlyphEncoding : std::uint8_t { kUtf8, kAsciiWithLineDrawing, kAscii };

// The bytes for one cell. `line_drawing` says they must be sent while the
// line-drawing set is selected.
struct EncodedGlyph {
  std::string_view bytes;
  bool line_drawing = false;
};

EncodedGlyph encode_glyph(GlyphEncoding encoding, std::uint8_t byte);

// Every cell byte's bytes in one encoding, for text written in bulk.
console::GlyphTable glyph_table(GlyphEncoding encoding);

// The escape sequences that select the line-drawing set and go back to
// ASCII (designating G0).
inline constexpr std::string_view kSelectLineDrawing = "\x1b(0";
inline constexpr std::string_view kSelectAscii = "\x1b(B";

}  // namespace synthdiv::devices
