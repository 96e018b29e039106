#include "devices/glyph_encoding.h"

#include <gtest/gtest.h>

#include <string>

#include "console/cp437.h"
#include "devices/model_names.h"

namespace synthdiv::devices {
namespace {

TEST(GlyphEncoding, KnownGlyphsInEachEncoding) {
  struct Row {
    std::uint8_t byte;
    std::string_view line_drawing;  // with the line-drawing set
    bool drawn_as_line;
    std::string_view ascii;  // plain ASCII
  };
  for (const Row& row : {Row{0xB3, "x", true, "|"}, Row{0xC0, "m", true, "+"}, Row{0xC4, "q", true, "-"},
                         Row{0xBA, "x", true, "|"}, Row{0xCD, "q", true, "="}, Row{0xDA, "l", true, "+"},
                         Row{0xD9, "j", true, "+"}, Row{0xC5, "n", true, "+"}, Row{0xBF, "k", true, "+"},
                         Row{0x00, " ", false, " "}, Row{'q', "q", false, "q"}, Row{0x82, "e", false, "e"},
                         Row{0x01, "?", false, "?"}, Row{0xDB, "#", false, "#"}, Row{0xFF, " ", false, " "}}) {
    const EncodedGlyph drawn = encode_glyph(GlyphEncoding::kAsciiWithLineDrawing, row.byte);
    EXPECT_EQ(drawn.bytes, row.line_drawing) << int(row.byte);
    EXPECT_EQ(drawn.line_drawing, row.drawn_as_line) << int(row.byte);
    const EncodedGlyph plain = encode_glyph(GlyphEncoding::kAscii, row.byte);
    EXPECT_EQ(plain.bytes, row.ascii) << int(row.byte);
    EXPECT_FALSE(plain.line_drawing);
  }
}

// Whatever a cell holds, a terminal that is not UTF-8 gets one printable
// ASCII byte for it, and UTF-8 is the glyph table unchanged.
TEST(GlyphEncoding, EveryByteIsOnePrintableAsciiCharacterOutsideUtf8) {
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<std::uint8_t>(b);
    for (GlyphEncoding encoding : {GlyphEncoding::kAsciiWithLineDrawing, GlyphEncoding::kAscii}) {
      const EncodedGlyph glyph = encode_glyph(encoding, byte);
      ASSERT_EQ(glyph.bytes.size(), 1u) << b;
      EXPECT_TRUE(glyph.bytes[0] >= 0x20 && glyph.bytes[0] < 0x7F) << b;
    }
    // Only box drawing uses the set, and its characters are the set's own.
    const EncodedGlyph drawn = encode_glyph(GlyphEncoding::kAsciiWithLineDrawing, byte);
    EXPECT_EQ(drawn.line_drawing, b >= 0xB3 && b <= 0xDA) << b;
    if (drawn.line_drawing) {
      EXPECT_NE(std::string_view("jklmnqtuvwx").find(drawn.bytes[0]), std::string_view::npos) << b;
    }
    if (b >= 0x20 && b < 0x7F) {
      EXPECT_EQ(encode_glyph(GlyphEncoding::kAscii, byte).bytes, std::string(1, static_cast<char>(b)));
    }
    EXPECT_EQ(encode_glyph(GlyphEncoding::kUtf8, byte).bytes, cp437::glyph(byte));
  }
}

}  // namespace
}  // namespace synthdiv::devices
