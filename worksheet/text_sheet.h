#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/screen_text.h"
#include "division/quadratic_roots.h"
#include "worksheet/worksheet.h"

namespace synthdiv::worksheet {

// A printed page of plain text: at most 66 lines of at most 80 columns.
inline constexpr int kTextPageLines = 66;
inline constexpr int kTextPageColumns = 80;

// The worksheet as plain text for a line printer: the title, a line for
// the student's name and the date, then each problem with its tableau to
// fill in (the root and the coefficients written as the file wrote them, a
// line of "_" as wide as the key's widest number of its column where each
// product and value goes) and the equation to complete; then, from a new
// page, the answer key: each division as the divide command prints it
// (the title line left out), exact or the screens as the sheet asks, with
// its steps when asked. A tableau wider than the page goes on in bands of
// its columns. Pages are separated by a form feed; no problem is split
// across two pages unless it is longer than a page by itself, and then
// only between its divisions. `glyphs` are the locale's, for the tableaux'
// code page 437 bytes, and `signs` the ± and √ of a factoring's roots. A
// polynomial to factor has the candidates p/q to try, blank tableaux and a
// line for the factored form; its key is the factored form and the roots,
// with the steps the whole chain as `synthdiv factor --steps` prints it.
// The text goes out through `write` a page at a time; false when a write
// failed, and nothing more was written.
bool write_text_sheet(const Worksheet& sheet, const console::GlyphTable& glyphs, const division::RadicalSigns& signs,
                      const WriteText& write);

// `line` broken at blanks into lines of at most `width` columns (code
// points, so a UTF-8 glyph is one column), each line after the first
// indented by `indent` blanks; a sign stays with its term and a divisor
// "(x - r)" is one word; a word longer than a line is cut.
std::vector<std::string> wrapped(std::string_view line, int width, int indent);

}  // namespace synthdiv::worksheet
