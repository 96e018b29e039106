/*
 * Checks the cell byte table in both directions: byte to code point and UTF-8 glyph, and code
 * point back to byte. Sample rows pin down known glyphs, while loops over the byte range check
 * properties of the whole table.
 */
#include "console/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace synthdiv::console {
namespace {

TEST(Cp437, KnownGlyphs) {
  struct Row {
    std::uint8_t byte;
    char32_t code_point;
    std::string_view utf8;
  };
  for (const Row& row : {Row{0x00, U' ', " "}, Row{0x20, U' ', " "}, Row{'A', U'A', "A"},
                         Row{0x01, U'\u263A', "\u263A"}, Row{0x0D, U'\u266A', "\u266A"},
                         Row{0x1B, U'\u2190', "\u2190"}, Row{0x7F, U'\u2302', "\u2302"},
                         Row{0x82, U'\u00E9', "\u00E9"}, Row{0xB3, U'\u2502', "\u2502"},
                         Row{0xC0, U'\u2514', "\u2514"}, Row{0xC4, U'\u2500', "\u2500"},
                         Row{0xE1, U'\u00DF', "\u00DF"}, Row{0xFE, U'\u25A0', "\u25A0"},
                         Row{0xFF, U'\u00A0', "\u00A0"}}) {
    EXPECT_EQ(cp437::code_point(row.byte), row.code_point) << int(row.byte);
    EXPECT_EQ(cp437::glyph(row.byte), row.utf8) << int(row.byte);
  }
}

TEST(Cp437, NoGlyphIsAControlByteAndAllButTheBlanksDiffer) {
  std::set<char32_t> seen;
  for (int b = 0; b < 256; ++b) {
    const std::uint8_t byte = static_cast<std::uint8_t>(b);
    for (char c : cp437::glyph(byte)) {
      const auto u = static_cast<unsigned char>(c);
      EXPECT_FALSE(u < 0x20 || u == 0x7F) << "byte " << b;
    }
    // Byte 0 is left out because it shares its blank with 0x20. Byte 0xFF stays in: it maps to the
    // no-break space U+00A0, a different code point.
    if (b != 0) {
      EXPECT_TRUE(seen.insert(cp437::code_point(byte)).second) << "byte " << b;
    }
  }
}

TEST(Cp437, ReverseLookupRoundTrips) {
  // Starts at 1 because byte 0 can't round-trip: its code point is the space, which maps back to
  // 0x20.
  for (int b = 1; b < 256; ++b) {
    const std::uint8_t byte = static_cast<std::uint8_t>(b);
    EXPECT_EQ(cp437::byte_for(cp437::code_point(byte)), byte) << "byte " << b;
  }
  EXPECT_EQ(cp437::byte_for(U' '), 0x20);
  EXPECT_EQ(cp437::byte_for(U'\u20AC'), std::nullopt);  // the euro sign is not in the table
  EXPECT_EQ(cp437::byte_for(U'\U0001F600'), std::nullopt);
}

}  // namespace
}  // namespace synthdiv::console
