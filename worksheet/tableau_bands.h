#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "division/tableau_text.h"

namespace synthdiv::worksheet {

// The rows of a tableau in the screen's layout (code page 437 bytes, a
// byte a column) in lines of at most `width` columns, for a page. Rows
// that fit stay as they are. Otherwise the columns go in bands, one under
// another and apart by a blank line, each as many whole columns as fit and
// each row of it led again by what stands before the columns (the root's
// field and the bar), so that every band reads as the tableau does; a
// column wider than a band by itself is cut into bands of its own.
std::vector<std::string> tableau_bands(const std::vector<std::string>& rows, const division::TableauColumns& columns,
                                       std::size_t width);

// A division's tableau text or screen as text (title line first) of
// `count` columns, for the answer key: its lines after the title in lines
// of at most `width` columns, the tableau's rows in bands and the
// equation's lines wrapped at blanks. Code page 437 bytes.
std::vector<std::string> key_lines(std::string_view tableau, std::size_t count, std::size_t width);

}  // namespace synthdiv::worksheet
