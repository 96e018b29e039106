#pragma once

#include <string>
#include <string_view>

namespace synthdiv::division {

// Where everything of a division stands on the screen, and how wide it is.
// Every column, width and glyph of the tableau comes from here, so a change
// of width is one edit.

inline constexpr std::string_view kTitle = "Synthetic Division";  // row 1

// Rows.
inline constexpr int kCoefficientRow = 2;  // the root, the bar, the coefficients
inline constexpr int kProductRow = 3;
inline constexpr int kRuleRow = 4;
inline constexpr int kRunningValueRow = 5;
inline constexpr int kDividendRow = 7;  // the factored form follows it

// Widths and columns. The divisor field fills the columns before the bar;
// one blank column follows every coefficient field.
inline constexpr int kRootWidth = 8;
inline constexpr int kBarColumn = kRootWidth + 1;
inline constexpr int kCoefficientWidth = 7;
inline constexpr int kColumnPitch = kCoefficientWidth + 1;

// Column k of the tableau (0..7): its entry field, coefficient, product,
// running value and rule segment all start here.
inline constexpr int entry_field_column(int k) { return kBarColumn + 1 + kColumnPitch * k; }

// The box-drawing glyphs, as code page 437 bytes.
inline constexpr std::string_view kBar = "\xB3";     // U+2502, rows 2 and 3
inline constexpr std::string_view kCorner = "\xC0";  // U+2514, row 4
inline constexpr char kRuleGlyph = '\xC4';           // U+2500

// Segment k of the rule lies under coefficient field k and the blank after it.
inline std::string rule_segment() { return std::string(kColumnPitch, kRuleGlyph); }

}  // namespace synthdiv::division
