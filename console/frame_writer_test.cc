/*
 * Checks the bytes a FrameWriter produces in two ways: the random test feeds them to TinyTerminal,
 * a small emulator, and compares its grid and cursor with the Screen they were drawn from, while
 * the other tests compare the bytes directly or search them for sequences. A FrameWriter carries
 * state from one frame to the next, so the order of draw, forget and too_small_notice calls within
 * a test matters. Where the result of draw is dropped, the call only sets the state that the next
 * one starts from.
 */
#include "console/frame_writer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "console/test_screen.h"

namespace synthdiv::console {
namespace {

// A small terminal that understands exactly the bytes the writer may send,
// and fails the test on anything else, on scrolling and on leaving the grid.
class TinyTerminal {
 public:
  TinyTerminal(int rows, int columns)
      : rows_(rows), columns_(columns), cells_(static_cast<std::size_t>(rows * columns), U' ') {}

  void apply(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
      const auto b = static_cast<unsigned char>(bytes[i]);
      if (b == 0x1B) {
        i = escape(bytes, i + 1);
      } else if (b == '\b') {
        // With a wrap pending the cursor still counts as being in the last column, so on 80
        // columns a backspace goes to 79.
        pending_wrap_ = false;
        if (column_ > 1) --column_;
        ++i;
      } else if (b == '\r') {
        pending_wrap_ = false;
        column_ = 1;
        ++i;
      } else if (b < 0x20 || b == 0x7F) {
        ADD_FAILURE() << "control byte " << int(b) << " sent";
        ++i;
      } else {
        i = glyph(bytes, i);
      }
    }
  }

  // Rows and columns count from 1: on 80 columns, row 2, column 1 is cell 80.
  char32_t at(int row, int column) const { return cells_[static_cast<std::size_t>((row - 1) * columns_ + column - 1)]; }
  int row() const { return row_; }
  int column() const { return column_; }
  bool cursor_visible() const { return cursor_visible_; }

 private:
  std::size_t escape(std::string_view bytes, std::size_t i) {
    if (i >= bytes.size() || bytes[i] != '[') {
      ADD_FAILURE() << "escape without '['";
      return i;
    }
    ++i;
    std::string params;
    while (i < bytes.size() && (std::isdigit(static_cast<unsigned char>(bytes[i])) || bytes[i] == ';' || bytes[i] == '?')) {
      params += bytes[i++];
    }
    if (i >= bytes.size()) {
      ADD_FAILURE() << "escape cut short";
      return i;
    }
    const char final = bytes[i++];
    // A complete sequence cancels the pending wrap, so the next glyph lands where the cursor
    // stands instead of starting a new row.
    pending_wrap_ = false;
    // A missing count means 1. For "?25" atoi gives 0, which does not matter because 'l' and 'h'
    // ignore n.
    const int n = params.empty() ? 1 : std::atoi(params.c_str());
    switch (final) {
      case 'H': {
        std::size_t semicolon = params.find(';');
        // atoi stops at the semicolon: "9;80" gives row 9, column 80; "24" gives row 24, column 1;
        // no parameters give row 1, column 1.
        row_ = params.empty() || semicolon == 0 ? 1 : std::atoi(params.c_str());
        column_ = semicolon == std::string::npos ? 1 : std::atoi(params.c_str() + semicolon + 1);
        break;
      }
      case 'A': row_ -= n; break;
      case 'B': row_ += n; break;
      case 'C': column_ += n; break;
      case 'D': column_ -= n; break;
      case 'J':
        // Clearing leaves the cursor where it is, so the writer has to home it separately.
        EXPECT_EQ(params, "2");
        std::fill(cells_.begin(), cells_.end(), U' ');
        break;
      case 'm':
        EXPECT_EQ(params, "");
        break;
      case 'l':
      case 'h':
        EXPECT_EQ(params, "?25");
        cursor_visible_ = final == 'h';
        break;
      default:
        ADD_FAILURE() << "unexpected final " << final;
    }
    // Moves are not clamped to the grid, so an overshoot shows up here instead of being hidden at
    // the edge.
    EXPECT_TRUE(row_ >= 1 && row_ <= rows_ && column_ >= 1 && column_ <= columns_)
        << "cursor left the grid at " << row_ << "," << column_;
    return i;
  }

  // Decodes one UTF-8 character of up to three bytes, its size taken from the lead byte, and
  // stores it at the cursor. E2 94 80 builds up as 0x2, 0x94, 0x2500.
  std::size_t glyph(std::string_view bytes, std::size_t i) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const int size = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
    char32_t cp = size == 1 ? lead : size == 2 ? (lead & 0x1F) : (lead & 0x0F);
    for (int k = 1; k < size; ++k) cp = (cp << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
    // The wrap happens only when another glyph follows, so filling the last cell of the last row
    // does not scroll by itself.
    if (pending_wrap_) {
      pending_wrap_ = false;
      column_ = 1;
      EXPECT_LT(row_, rows_) << "the terminal would scroll";
      ++row_;
    }
    cells_[static_cast<std::size_t>((row_ - 1) * columns_ + column_ - 1)] = cp;
    if (column_ == columns_) {
      pending_wrap_ = true;
    } else {
      ++column_;
    }
    return i + static_cast<std::size_t>(size);
  }

  int rows_, columns_;
  std::vector<char32_t> cells_;
  int row_ = 1, column_ = 1;
  bool pending_wrap_ = false;
  bool cursor_visible_ = true;
};

// Looks only at the 80 columns and `rows_shown` rows that are drawn, not at the spare cells of a
// larger terminal. A model cursor on row 25 is expected on row 24 when 24 rows are shown.
void expect_shows(const TinyTerminal& terminal, const Screen& screen, bool cursor_visible, int rows_shown) {
  for (int row = 1; row <= rows_shown; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      ASSERT_EQ(terminal.at(row, column), cp437::code_point(screen.at(row, column))) << "at " << row << "," << column;
    }
  }
  EXPECT_EQ(terminal.row(), std::min(screen.row, rows_shown));
  EXPECT_EQ(terminal.column(), screen.column);
  EXPECT_EQ(terminal.cursor_visible(), cursor_visible);
}

TEST(FrameWriter, RandomFramesAlwaysLeaveTheTerminalShowingTheModel) {
  struct Terminal {
    int rows, columns;
  };
  // An exact fit, one row too few, and room to spare. Only at 80 columns does a glyph in column 80
  // leave a wrap pending; at 120 the cursor moves on to column 81.
  for (Terminal size : {Terminal{25, 80}, Terminal{24, 80}, Terminal{30, 120}}) {
    const int rows_shown = std::min(size.rows, kRows);
    // The seed depends only on the size, so a failing frame number can be reproduced.
    std::mt19937 random(size.rows * 1000 + size.columns);
    TinyTerminal terminal(size.rows, size.columns);
    FrameWriter writer;
    Screen screen;
    for (int frame = 0; frame < 300; ++frame) {
      // Every fiftieth frame makes 2000 random writes, as many as the screen has cells; the others
      // make 0 to 11, so both dense and sparse updates occur.
      const int changes = frame % 50 == 0 ? 2000 : static_cast<int>(random() % 12);
      for (int k = 0; k < changes; ++k) {
        // Mostly ASCII, some box drawing, some zero bytes and controls.
        static constexpr std::uint8_t kBytes[] = {' ', 0, 'x', '1', '-', 0xC4, 0xB3, 0xC0, 0x01, 0x7F, 0xFF, 0x82};
        screen.at(static_cast<int>(random() % kRows) + 1, static_cast<int>(random() % kColumns) + 1) =
            kBytes[random() % std::size(kBytes)];
      }
      screen.row = static_cast<int>(random() % kRows) + 1;
      screen.column = static_cast<int>(random() % kColumns) + 1;
      const bool visible = random() % 2 == 0;
      // Frames 0, 97, 194 and 291 start afresh while the terminal still holds the earlier picture.
      if (frame % 97 == 0) writer.forget();
      terminal.apply(writer.draw(screen, visible, rows_shown));
      // An ASSERT inside the helper leaves only the helper; this wrapper ends the test too, at the
      // first bad frame.
      ASSERT_NO_FATAL_FAILURE(expect_shows(terminal, screen, visible, rows_shown)) << "frame " << frame;
    }
  }
}

TEST(FrameWriter, EditingCostsOnlyTheChangedCells) {
  FrameWriter writer;
  Screen screen = screen_with({{1, "Synthetic Division"}, {2, "        \xb3"}});
  screen.row = 2;
  screen.column = 10;
  writer.draw(screen, true, kRows);

  // An echoed key is the key itself: the cursor advances with it.
  screen.at(2, 10) = '7';
  screen.column = 11;
  EXPECT_EQ(writer.draw(screen, true, kRows), "7");

  // Backspace: back, blank, back.
  screen.at(2, 10) = ' ';
  screen.column = 10;
  // From column 11, the first backspace goes to 10, the blank moves on to 11 and the second
  // backspace returns to 10.
  EXPECT_EQ(writer.draw(screen, true, kRows), "\b \b");

  // Nothing changed: nothing to write.
  EXPECT_EQ(writer.draw(screen, true, kRows), "");

  // The result pause hides the cursor and changes nothing else.
  EXPECT_EQ(writer.draw(screen, false, kRows), "\x1b[?25l");
}

TEST(FrameWriter, FirstFrameClearsTheWholeTerminal) {
  FrameWriter writer;
  Screen screen = screen_with({{1, "Synthetic Division"}});
  std::string bytes = writer.draw(screen, true, kRows);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(bytes.rfind("\x1b[?25l\x1b[m\x1b[H\x1b[2J", 0), 0u) << testing::PrintToString(bytes);
  EXPECT_NE(bytes.find("Synthetic Division"), std::string::npos);
  // The sequence that shows the cursor is six bytes long and must come last, after all drawing.
  EXPECT_EQ(bytes.substr(bytes.size() - 6), "\x1b[?25h");
}

TEST(FrameWriter, RowTwentyFiveIsNotDrawnOnTwentyFourRows) {
  FrameWriter writer;
  Screen screen = screen_with({{25, "row 25"}});
  screen.row = 25;
  std::string bytes = writer.draw(screen, true, 24);
  EXPECT_EQ(bytes.find("row 25"), std::string::npos);
  EXPECT_NE(bytes.find("\x1b[24H"), std::string::npos) << "cursor kept on the last row shown";
}

TEST(FrameWriter, NoticeAndForgetForceAFullRepaint) {
  FrameWriter writer;
  Screen screen = screen_with({{1, "Synthetic Division"}});
  writer.draw(screen, false, kRows);

  std::string notice = writer.too_small_notice(25, 70);
  // The arguments are rows, then columns, but the text gives columns first.
  EXPECT_NE(notice.find("70x25"), std::string::npos);
  EXPECT_NE(notice.find("80x24"), std::string::npos);
  // The screen has not changed since the last draw, so only the notice can cause this repaint. The
  // text follows the clear directly because it begins at row 1, column 1.
  EXPECT_NE(writer.draw(screen, false, kRows).find("\x1b[2JSynthetic Division"), std::string::npos);

  // After a stop the shell may have shown the cursor: the repaint hides it
  // again even though the last frame had it hidden already.
  writer.forget();
  std::string repaint = writer.draw(screen, false, kRows);
  EXPECT_EQ(repaint.rfind("\x1b[?25l", 0), 0u) << testing::PrintToString(repaint);
  EXPECT_NE(repaint.find("\x1b[2J"), std::string::npos);
}

TEST(FrameWriter, RestoreShowsTheCursorAtTheModelCursor) {
  FrameWriter writer;
  Screen screen;
  screen.row = 3;
  screen.column = 1;
  writer.draw(screen, false, kRows);
  // Column 1 is the default and is left out; the second case below needs both numbers.
  EXPECT_EQ(writer.restore_sequence(), "\x1b[3H\x1b[?25h");
  screen.row = 9;
  screen.column = 80;
  writer.draw(screen, false, kRows);
  EXPECT_EQ(writer.restore_sequence(), "\x1b[9;80H\x1b[?25h");
}

}  // namespace
}  // namespace synthdiv::console
