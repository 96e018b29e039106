#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "division/division_texts.h"
#include "division/screen_map.h"

namespace synthdiv::division {

// A division as text in the screen's layout, for a reader or a file rather
// than the 25 x 80 screen: the title, the root and the coefficients, the
// products, the rule and the running values, then the equation. Every
// column is as wide as its widest text and at least the screen's field, so
// no number is cut or marked; a division too wide for 80 columns gives
// longer rows. A divisor ax - b adds, under the values, the row of the
// quotient's coefficients divided by a ("/ 2"), and the equation is written
// with the divisor as given.
//
//   Synthetic Division
//        1/2│      2       3       0      -1
//           │      0       1       2       1
//           └────────────────────────────────
//                  2       4       2       0
//        / 2       1       2       1
//
//   2x^3 + 3x^2 - 1 =
//   (2x - 1)(x^2 + 2x + 1)
//
// Whole numbers within the fields come out as the screen shows them. The
// lines are code page 437 bytes, as the screen's cells are; each ends in a
// line feed.
std::string tableau_text(const DivisionTexts& division);

// The columns of a tableau in the screen's layout: the field before the bar
// (the root's), then each coefficient's column, one blank between two.
struct TableauColumns {
  std::size_t root = kRootWidth;
  std::vector<std::size_t> widths;
};

// The `count` columns of a division's tableau text, or of its screen as
// text (code page 437 bytes, the title line first), as they were laid
// out. A rule as long as the screen's runs under the screen's fields, where
// a number too long for its field runs into the blank after it, marked;
// otherwise each column is as wide as its widest number, every number
// right-aligned in it, so it ends where its coefficient does. The root's
// field ends at the bar.
TableauColumns tableau_columns(std::string_view tableau, std::size_t count);

// What the student's tableau is given, each number as the text it is shown
// as: the root, the coefficients, and for a divisor ax - b with a other
// than 1 (its quotient divided by a on a row of its own), a.
struct TableauGivens {
  std::string root;
  std::vector<std::string> coefficients;
  std::string scale;  // empty for a divisor x - r
};

// Columns as wide as the widest of the givens and of the key's columns, and
// at least the screen's fields, so that every number of the key fits its
// box.
TableauColumns columns_to_fill(const TableauGivens& givens, const TableauColumns& key);

// The tableau to fill in, in `columns` (from columns_to_fill): the givens
// written, a line of "_" as wide as its column for every product and
// value, with a line of room above each, the bar and the rule as the key
// has them; a divisor ax - b adds, after a line of room, the row "/ a" with
// a line for each of the quotient's coefficients divided by a. No title
// line; code page 437 bytes, each line ended by a line feed.
//
//          2│      1      -6      11      -6
//           │
//           │_______ _______ _______ _______
//           └────────────────────────────────
//
//            _______ _______ _______ _______
std::string tableau_to_fill(const TableauGivens& givens, const TableauColumns& columns);

}  // namespace synthdiv::division
