#pragma once

#include <string>
#include <string_view>

#include "console/screen_text.h"
#include "worksheet/worksheet.h"

namespace synthdiv::worksheet {

// The worksheet as one self-contained HTML page made to be printed, on A4
// or Letter alike: no script, no style sheet, font or image fetched from
// anywhere. The title and a line for the student's name and the date;
// the problems, numbered, each with its tableau to fill in (the root and
// the coefficients written as the file wrote them, an empty box for every
// product and value, as wide as the key's widest number of its column)
// and the equation to complete, none split across pages; then, from a new
// page, the answer key: each division as the divide command prints it,
// exact or the screens as the sheet asks (its title line left out), with
// the steps in words when asked. `utf8_glyphs` write the tableaux' code
// page 437 bytes in UTF-8, the page's character set. The page goes out
// through `write` as it is made; false when a write failed, and nothing
// more was written.
bool write_html_sheet(const Worksheet& sheet, const console::GlyphTable& utf8_glyphs, const WriteText& write);

// `text` safe to stand in an HTML element or a quoted attribute: & < > "
// and ' as references, and control characters (C0 and C1), which no page
// may hold, and bytes that are not UTF-8 as U+FFFD, so the page is valid
// UTF-8 and nothing in it acts on a terminal it is shown on by mistake.
std::string html_escaped(std::string_view text);

// A polynomial or factor of the program's text typeset: "x^3" with a
// raised 3, a minus sign for each "-" that is an operator or a sign of a
// term. "-2x^3 - x + 1.5E-7" keeps the hyphen of its exponent.
std::string polynomial_html(std::string_view text);

}  // namespace synthdiv::worksheet
