#include "devices/frame_writer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "tests/doubles/test_screen.h"

namespace synthdiv::devices {

using console::screen_with;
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
        pending_wrap_ = false;
        if (column_ > 1) --column_;
        ++i;
      } else if (b == '\n') {
        // Output is not processed: a line feed only moves down. Sent from a
        // pending wrap, terminals differ on where it lands.
        EXPECT_FALSE(pending_wrap_) << "line feed from a pending wrap";
        EXPECT_LT(row_, rows_) << "the terminal would scroll";
        pending_wrap_ = false;
        ++row_;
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

  char32_t at(int row, int column) const { return cells_[static_cast<std::size_t>((row - 1) * columns_ + column - 1)]; }
  bool line_drawing() const { return line_drawing_; }
  int row() const { return row_; }
  int column() const { return column_; }
  bool cursor_visible() const { return cursor_visible_; }

 private:
  std::size_t escape(std::string_view bytes, std::size_t i) {
    if (i + 1 < bytes.size() && bytes[i] == '(' && (bytes[i + 1] == '0' || bytes[i + 1] == 'B')) {
      line_drawing_ = bytes[i + 1] == '0';
      return i + 2;
    }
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
    pending_wrap_ = false;
    const int n = params.empty() ? 1 : std::atoi(params.c_str());
    switch (final) {
      case 'H': {
        std::size_t semicolon = params.find(';');
        row_ = params.empty() || semicolon == 0 ? 1 : std::atoi(params.c_str());
        column_ = semicolon == std::string::npos ? 1 : std::atoi(params.c_str() + semicolon + 1);
        break;
      }
      case 'A': row_ -= n; break;
      case 'B': row_ += n; break;
      case 'C': column_ += n; break;
      case 'D': column_ -= n; break;
      case 'G': column_ = n; break;
      case 'J':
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
    EXPECT_TRUE(row_ >= 1 && row_ <= rows_ && column_ >= 1 && column_ <= columns_)
        << "cursor left the grid at " << row_ << "," << column_;
    return i;
  }

  std::size_t glyph(std::string_view bytes, std::size_t i) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const int size = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
    char32_t cp = size == 1 ? lead : size == 2 ? (lead & 0x1F) : (lead & 0x0F);
    for (int k = 1; k < size; ++k) cp = (cp << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
    if (pending_wrap_) {
      pending_wrap_ = false;
      column_ = 1;
      EXPECT_LT(row_, rows_) << "the terminal would scroll";
      ++row_;
    }
    // A character drawn from the line-drawing set is told apart from the
    // same ASCII letter.
    if (line_drawing_ && cp >= 0x60 && cp <= 0x7E) cp += kLineDrawingTag;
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
  bool line_drawing_ = false;

 public:
  static constexpr char32_t kLineDrawingTag = 0x100000;
};

// What the terminal's cell must hold for a model byte in `encoding`.
char32_t expected_cell(GlyphEncoding encoding, std::uint8_t byte) {
  if (encoding == GlyphEncoding::kUtf8) return cp437::code_point(byte);
  const EncodedGlyph glyph = encode_glyph(encoding, byte);
  const auto c = static_cast<char32_t>(glyph.bytes.at(0));
  return glyph.line_drawing ? c + TinyTerminal::kLineDrawingTag : c;
}

void expect_shows(const TinyTerminal& terminal, const Screen& screen, bool cursor_visible, int rows_shown,
                  GlyphEncoding encoding = GlyphEncoding::kUtf8) {
  for (int row = 1; row <= rows_shown; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      ASSERT_EQ(terminal.at(row, column), expected_cell(encoding, screen.at(row, column))) << "at " << row << "," << column;
    }
  }
  EXPECT_FALSE(terminal.line_drawing()) << "a frame must leave the terminal in ASCII";
  EXPECT_EQ(terminal.row(), std::min(screen.row, rows_shown));
  EXPECT_EQ(terminal.column(), screen.column);
  EXPECT_EQ(terminal.cursor_visible(), cursor_visible);
}

class RandomFrames : public testing::TestWithParam<GlyphEncoding> {};

TEST_P(RandomFrames, AlwaysLeaveTheTerminalShowingTheModel) {
  const GlyphEncoding encoding = GetParam();
  struct Terminal {
    int rows, columns;
  };
  for (Terminal size : {Terminal{25, 80}, Terminal{24, 80}, Terminal{30, 120}}) {
    const int rows_shown = std::min(size.rows, kRows);
    std::mt19937 random(size.rows * 1000 + size.columns);
    TinyTerminal terminal(size.rows, size.columns);
    FrameWriter writer(encoding);
    Screen screen;
    for (int frame = 0; frame < 300; ++frame) {
      const int changes = frame % 50 == 0 ? 2000 : static_cast<int>(random() % 12);
      for (int k = 0; k < changes; ++k) {
        // Mostly ASCII, some box drawing, some zero bytes and controls.
        // 'q' and 'x' are also line-drawing letters, so a glyph drawn in the
        // wrong set shows.
        static constexpr std::uint8_t kBytes[] = {' ', 0, 'x', '1', '-', 0xC4, 0xB3, 0xC0, 0x01, 0x7F, 0xFF, 0x82, 'q', 0xCD};
        screen.at(static_cast<int>(random() % kRows) + 1, static_cast<int>(random() % kColumns) + 1) =
            kBytes[random() % std::size(kBytes)];
      }
      screen.row = static_cast<int>(random() % kRows) + 1;
      screen.column = static_cast<int>(random() % kColumns) + 1;
      const bool visible = random() % 2 == 0;
      if (frame % 97 == 0) writer.forget();
      const std::string bytes = writer.draw(screen, visible, rows_shown);
      if (encoding != GlyphEncoding::kUtf8) {
        for (char c : bytes) ASSERT_LT(static_cast<unsigned char>(c), 0x80) << "frame " << frame;
      }
      terminal.apply(bytes);
      ASSERT_NO_FATAL_FAILURE(expect_shows(terminal, screen, visible, rows_shown, encoding)) << "frame " << frame;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Encodings, RandomFrames,
                         testing::Values(GlyphEncoding::kUtf8, GlyphEncoding::kAsciiWithLineDrawing),
                         [](const testing::TestParamInfo<GlyphEncoding>& info) {
                           return info.param == GlyphEncoding::kUtf8 ? "Utf8" : "LineDrawingSet";
                         });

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
  EXPECT_EQ(bytes.rfind("\x1b[m\x1b[H\x1b[2J", 0), 0u) << testing::PrintToString(bytes);
  EXPECT_NE(bytes.find("Synthetic Division"), std::string::npos);
  // Whether the terminal showed its cursor is not known: the frame says it.
  EXPECT_EQ(bytes.substr(bytes.size() - 6), "\x1b[?25h");
}

// A frame that reaches the terminal in one write shows the cursor only where
// it ends; only a frame long enough to arrive in pieces hides it meanwhile.
TEST(FrameWriter, CursorIsHiddenOnlyWhileAFrameMayArriveInPieces) {
  Screen first = screen_with({{1, "Synthetic Division"}, {2, "        \xb3"}, {4, "        \xc0"}});
  first.row = 2;
  first.column = 10;
  Screen two_runs = first;
  two_runs.at(2, 10) = '7';
  two_runs.at(4, 10) = 0xC4;
  two_runs.column = 11;
  Screen long_frame = two_runs;
  for (int row = 5; row <= 20; ++row) {
    for (int column = 1; column <= kColumns; column += 2) long_frame.at(row, column) = 0xC4;  // 3 bytes each
  }
  struct Row {
    const char* name;
    Screen next;
    bool visible;
    std::string_view before;  // what the frame sends before its cells
    std::string_view after;   // and after its last move
  };
  for (const Row& row : {
           Row{"several runs in one write", two_runs, true, "", ""},
           Row{"several runs in pieces", long_frame, true, "\x1b[?25l", "\x1b[?25h"},
           Row{"hidden by the frame", two_runs, false, "\x1b[?25l", ""},
       }) {
    FrameWriter writer;
    writer.draw(first, true, kRows);
    const std::string bytes = writer.draw(row.next, row.visible, kRows);
    ASSERT_GT(bytes.size(), row.before.size() + row.after.size()) << row.name;
    const std::string cells = bytes.substr(row.before.size(), bytes.size() - row.before.size() - row.after.size());
    EXPECT_EQ(bytes.substr(0, row.before.size()), row.before) << row.name;
    EXPECT_EQ(bytes.substr(bytes.size() - row.after.size()), row.after) << row.name;
    EXPECT_EQ(cells.find("\x1b[?25"), std::string::npos) << row.name << ": " << testing::PrintToString(bytes);
  }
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
  EXPECT_NE(notice.find("70x25"), std::string::npos);
  EXPECT_NE(notice.find("80x24"), std::string::npos);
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
  EXPECT_EQ(writer.restore_sequence(), "\x1b[3H\x1b[?25h");
  screen.row = 9;
  screen.column = 80;
  writer.draw(screen, false, kRows);
  EXPECT_EQ(writer.restore_sequence(), "\x1b[9;80H\x1b[?25h");
}

// The last frame puts the cursor below the screen, for the shell's prompt;
// the model's own cursor (here on row 3) plays no part.
TEST(FrameWriter, LastFrameLeavesTheCursorBelowTheLastRowThatIsNotBlank) {
  struct Row {
    const char* name;
    Screen screen;
    int terminal_rows;
    std::string_view expected;  // after a first frame of the same screen
  };
  Screen error_on_24 = screen_with({{1, "Synthetic Division"}, {24, "Error 5 at pgm-ctr: 1010"}});
  Screen on_25 = screen_with({{1, "Synthetic Division"}, {25, "x"}});
  for (Row& row : std::vector<Row>{
           {"tableau", screen_with({{1, "Synthetic Division"}, {4, "        \xc0"}}), 25, "\n\n\x1b[?25h"},
           {"blank", Screen(), 25, "\x1b[H\x1b[?25h"},
           {"last_row_of_24_scrolls", error_on_24, 24, "\x1b[24H\n\x1b[?25h"},
           {"row_24_of_25", error_on_24, 25, "\x1b[25H\x1b[?25h"},
           {"row_25", on_25, 25, "\x1b[25H\n\x1b[?25h"},
           {"row_25_of_a_taller_terminal", on_25, 40, "\x1b[26H\x1b[?25h"},
       }) {
    row.screen.row = 3;
    FrameWriter writer;
    writer.draw(row.screen, false, row.terminal_rows);
    EXPECT_EQ(writer.draw_last(row.screen, row.terminal_rows), row.expected) << row.name;
  }

  // What changed since the last frame is drawn first.
  FrameWriter writer;
  Screen screen = screen_with({{1, "Synthetic Division"}});
  screen.row = 2;
  screen.column = 9;
  writer.draw(screen, true, kRows);
  screen.at(2, 1) = '7';
  const std::string last = writer.draw_last(screen, kRows);
  EXPECT_EQ(last, "\r7\n\b") << testing::PrintToString(last);

  EXPECT_EQ(writer.farewell_after_notice(), "\r\n\x1b[?25h");
}

// The line-drawing set is selected only around the glyphs that need it.
TEST(FrameWriter, BoxDrawingGoesThroughTheLineDrawingSet) {
  FrameWriter writer(GlyphEncoding::kAsciiWithLineDrawing);
  Screen screen = screen_with({{2, "       2\xb3"}});
  screen.row = 2;
  screen.column = 10;
  const std::string first = writer.draw(screen, true, kRows);
  EXPECT_NE(first.find("\x1b[2J\x1b(B"), std::string::npos) << "a repaint starts from ASCII";
  EXPECT_NE(first.find("2\x1b(0x\x1b(B"), std::string::npos) << testing::PrintToString(first);
  screen.at(2, 10) = 0x82;  // e acute: no line drawing, no switching
  screen.column = 11;
  EXPECT_EQ(writer.draw(screen, true, kRows), "e");
  EXPECT_EQ(writer.restore_sequence(), "\x1b[2;11H\x1b(B\x1b[?25h");
}

}  // namespace
}  // namespace synthdiv::devices
