#include "devices/glyph_encoding.h"

#include <array>

#include "console/cp437.h"
#include "devices/model_names.h"

namespace synthdiv::devices {
namespace {

// The closest ASCII character of each code page 437 glyph, in byte order.
// Accented letters lose their accent, arrows become the sign they point
// like, and pictographs, most Greek letters and fractions have no close
// form. Box drawing is '|' and '-' for the straight lines, '+' otherwise.
// A '?' is written "\?" so that no two of them read as a trigraph.
constexpr std::string_view kAsciiForms =
    // 0x00 - 0x1F: blank, then the pictographs of the control range.
    " \?\?\?\?\?\?*" "\?o\?\?\?\?\?*"
    "><\?!\?\?-\?" "^v><\?-^v"
    // 0x20 - 0x7F: ASCII itself, and the house.
    " !\"#$%&'()*+,-./0123456789:;<=>\?"
    "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    "`abcdefghijklmnopqrstuvwxyz{|}~\?"
    // 0x80 - 0xAF: accented letters, currency, punctuation.
    "CueaaaaceeeiiiAA" "EaAooouuyOUcLYPf"
    "aiounNao\?--\?\?!<>"
    // 0xB0 - 0xDF: shades, box drawing, blocks.
    "###|++++++|+++++" "++++-++++++++=++"
    "+++++++++++#####"
    // 0xE0 - 0xFF: Greek letters and mathematics; 0xFF is the no-break space.
    "as\?pSsut\?O\?d\?\?e\?" "=+><\?\?/~o..\?n2# ";
static_assert(kAsciiForms.size() == 256);
static_assert(kAsciiForms[0xB3] == '|' && kAsciiForms[0xC4] == '-' && kAsciiForms[0xC0] == '+');
static_assert(kAsciiForms['A'] == 'A' && kAsciiForms[0x7E] == '~' && kAsciiForms[0xFF] == ' ');

// DEC special graphics: x vertical, q horizontal, l m k j the corners
// (top-left, bottom-left, top-right, bottom-right), t u the tees to the
// right and left, w v the tees down and up, n the cross. Double lines are
// drawn single.
constexpr std::string_view kLineDrawingForms =
    // 0xB3 - 0xDA
    "xuuuk" "kuxkjjjk"
    "mvwtqntt" "mlvwtqnv"
    "vwwmmllnn" "jl";
static_assert(kLineDrawingForms.size() == 0xDA - 0xB3 + 1);
static_assert(kLineDrawingForms[0xB3 - 0xB3] == 'x' && kLineDrawingForms[0xC0 - 0xB3] == 'm' &&
              kLineDrawingForms[0xC4 - 0xB3] == 'q' && kLineDrawingForms[0xDA - 0xB3] == 'l');

constexpr std::uint8_t kFirstBoxDrawing = 0xB3;
constexpr std::uint8_t kLastBoxDrawing = 0xDA;

}  // namespace

EncodedGlyph encode_glyph(GlyphEncoding encoding, std::uint8_t byte) {
  switch (encoding) {
    case GlyphEncoding::kUtf8:
      return {cp437::glyph(byte), false};
    case GlyphEncoding::kAsciiWithLineDrawing:
      if (byte >= kFirstBoxDrawing && byte <= kLastBoxDrawing) {
        return {kLineDrawingForms.substr(byte - kFirstBoxDrawing, 1), true};
      }
      break;
    case GlyphEncoding::kAscii:
      break;
  }
  return {kAsciiForms.substr(byte, 1), false};
}

console::GlyphTable glyph_table(GlyphEncoding encoding) {
  console::GlyphTable table;
  for (int byte = 0; byte < 256; ++byte) {
    table[static_cast<std::size_t>(byte)] = encode_glyph(encoding, static_cast<std::uint8_t>(byte)).bytes;
  }
  return table;
}

}  // namespace synthdiv::devices
