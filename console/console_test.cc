/*
 * Drives the console through its public operations and checks the screen model they leave behind:
 * cells, cursor and pending wrap. A scripted backend stands in for the terminal, so a test that
 * reads must load its keys before it calls read_line or read_key. Writes need no keys, because the
 * console turns to the backend only when it waits or closes. The last test needs no console and
 * renders a bare Screen as text.
 */
#include "console/console.h"

#include <gtest/gtest.h>

#include <string>

#include "console/cp437.h"
#include "console/fatal_error.h"
#include "console/screen_text.h"
#include "tests/doubles/scripted_backend.h"

namespace synthdiv::console {
namespace {

// The backend is declared first because the console binds a reference to it during construction.
struct ConsoleTest : ::testing::Test {
  ScriptedBackend backend;
  Console console{backend};

  // Assigns over the existing backend, so the console's reference stays valid and its next wait
  // sees the new keys.
  void type(std::string_view typed) { backend = ScriptedBackend(ScriptedBackend::keys_for(typed)); }
  // Compares the raw column, which is still 80 while a wrap is pending, whereas cursor_column()
  // reports 1.
  void expect_cursor(int row, int column, bool pending = false) {
    EXPECT_EQ(console.screen().row, row);
    EXPECT_EQ(console.screen().column, column);
    EXPECT_EQ(console.screen().wrap_pending, pending);
  }
  std::string row(int r) { return trimmed_row(console.screen(), r); }
};

TEST_F(ConsoleTest, TextThatFitsInARowIsNeverSplit) {
  // Columns 75 to 80 hold six cells, one too few for seven letters, so the whole text moves to row
  // 4 and the cursor ends on column 8.
  console.set_cursor_position(3, 75);
  console.write_text("ABCDEFG");
  EXPECT_EQ(row(3), "");
  EXPECT_EQ(row(4), "ABCDEFG");
  expect_cursor(4, 8);
}

TEST_F(ConsoleTest, TextLongerThanARowStartsAtTheCursorAndWraps) {
  console.set_cursor_position(5, 1);
  // The 80th character moves the cursor to row 6 at once; only rows 24 and 25 leave the wrap
  // pending.
  console.write_text(std::string(80, 'x') + "y");
  EXPECT_EQ(row(5), std::string(80, 'x'));
  EXPECT_EQ(row(6), "y");
  expect_cursor(6, 2);
}

TEST_F(ConsoleTest, WriteEndingInColumn80OfRow24WaitsToScroll) {
  console.set_cursor_position(1, 1);
  console.write_text("top");
  console.set_cursor_position(24, 78);
  console.write_text("abc");
  EXPECT_EQ(row(1), "top");
  expect_cursor(24, 80, true);
  EXPECT_EQ(console.cursor_column(), 1);

  // With the wrap pending the text counts as starting in column 1, so it fits and no extra line
  // ends. Its first letter carries out the scroll, which lifts "abc" to row 23; index 77 is column
  // 78.
  console.write_text("next");
  EXPECT_EQ(row(1), "");  // the old row 1 is gone
  EXPECT_EQ(row(23).substr(77), "abc");
  EXPECT_EQ(row(24), "next");
  expect_cursor(24, 5);
}

TEST_F(ConsoleTest, SetCursorPositionCancelsAPendingWrap) {
  console.set_cursor_position(1, 1);
  console.write_text("top");
  console.set_cursor_position(24, 80);
  console.write_text("z");
  // Without clearing the flag here, the next letter would scroll "top" away and land on row 24.
  console.set_cursor_position(10, 1);
  console.write_text("here");
  EXPECT_EQ(row(1), "top");
  EXPECT_EQ(row(10), "here");
}

TEST_F(ConsoleTest, ScrollMovesRows2To24AndKeepsRow25) {
  // Each row holds its own number, so the checks below show which row moved where.
  for (int r = 1; r <= 25; ++r) {
    console.set_cursor_position(r, 1);
    console.write_text(std::to_string(r));
  }
  console.set_cursor_position(24, 5);
  console.end_line();
  EXPECT_EQ(row(1), "2");
  EXPECT_EQ(row(23), "24");
  EXPECT_EQ(row(24), "");
  EXPECT_EQ(row(25), "25");
  expect_cursor(24, 1);

  // From row 25 the next row is row 24, after a scroll.
  console.set_cursor_position(25, 1);
  console.end_line();
  EXPECT_EQ(row(25), "25");
  expect_cursor(24, 1);
}

TEST_F(ConsoleTest, EndLineAfterAPendingWrapSkipsARow) {
  console.set_cursor_position(24, 80);
  console.write_text("q");
  // Scrolls twice: once for the pending wrap and once for the line end itself, which takes "q"
  // from row 24 to row 22.
  console.end_line();
  EXPECT_EQ(row(22), std::string(79, ' ') + "q");
  expect_cursor(24, 1);
}

TEST_F(ConsoleTest, TabToColumn) {
  struct Case {
    int column;
    int n;
    int want_row;
    int want_column;
  };
  // Targets wrap modulo 80, so 89 gives (88 % 80) + 1 = 9. Values outside 1 to 256, such as 257
  // and 0, become column 1. A target left of the cursor goes to the next row, while one equal to
  // the cursor column writes nothing.
  for (const Case& c : {Case{73, 9, 3, 9}, Case{1, 9, 2, 9}, Case{9, 9, 2, 9}, Case{5, 89, 2, 9},
                        Case{5, 257, 3, 1}, Case{5, 0, 3, 1}}) {
    console.clear_screen();
    console.set_cursor_position(2, 1);
    // Fills rows 2 and 3 with stars, so that blanks written by the tab can be told from cells it
    // left alone.
    console.write_text(std::string(80, '*'));
    console.write_text(std::string(80, '*'));
    console.set_cursor_position(2, c.column);
    console.tab_to_column(c.n);
    SCOPED_TRACE(::testing::Message() << "from column " << c.column << ", tab to " << c.n);
    expect_cursor(c.want_row, c.want_column);
    const std::string blanked = console.screen().row_bytes(c.want_row).substr(0, c.want_column - 1);
    if (c.want_row == 2) {
      EXPECT_EQ(blanked, std::string(c.column - 1, '*') + std::string(c.want_column - c.column, ' '));
    } else {
      EXPECT_EQ(blanked, std::string(c.want_column - 1, ' '));
    }
  }
}

TEST_F(ConsoleTest, CursorOutsideTheScreenIsFatalErrorFive) {
  for (auto [r, c] : {std::pair{7, 81}, {0, 1}, {26, 1}, {1, 0}}) {
    try {
      console.set_cursor_position(r, c);
      // Reached only when nothing was thrown; without it a missing error would pass unnoticed.
      ADD_FAILURE() << r << "," << c << " accepted";
    } catch (const FatalError& error) {
      EXPECT_EQ(error.code, 5);
      EXPECT_EQ(error.place, FailingPlace::kSetCursorPosition);
    }
  }
  EXPECT_NO_THROW(console.set_cursor_position(25, 80));
}

TEST_F(ConsoleTest, ReadLineResultRules) {
  struct Case {
    std::string typed;
    std::string result;
  };
  // Trailing blanks survive, a comma inside quotes does not cut the text, and an unclosed quote
  // runs to the end of the line.
  for (const Case& c : {Case{"", ""}, Case{"    ", ""}, Case{"  12 ", "12 "}, Case{"1,000", "1"},
                        Case{"\"a,b\"", "a,b"}, Case{"\"open", "open"}, Case{" \t\n x", "x"},
                        Case{"\"\"rest", ""}, Case{",5", ""}}) {
    EXPECT_EQ(line_result(c.typed), c.result) << "typed: " << c.typed;
  }
}

TEST_F(ConsoleTest, ReadLineEditsAcrossAWrappedRow) {
  // Six letters fill columns 75 to 80 and "g" lands on row 3. Backspace erases "g", then Left
  // steps back over the row edge to erase "f" in column 80. With no Enter in the script, the read
  // ends by exception and leaves the cursor where editing put it.
  std::vector<KeyEvent> keys = ScriptedBackend::keys_for("abcdefg");
  keys.push_back(character_key(kBackspace));
  keys.push_back(left_key());
  backend = ScriptedBackend(keys);
  console.set_cursor_position(2, 75);
  EXPECT_THROW(console.read_line(), InputEnded);
  EXPECT_EQ(row(2).substr(74), "abcde");
  EXPECT_EQ(row(3), "");
  expect_cursor(2, 80);
}

TEST_F(ConsoleTest, ReadLineSixCharactersAtColumn75EndsTwoRowsDown) {
  type("abcdef\n");
  console.set_cursor_position(2, 75);
  EXPECT_EQ(console.read_line(), "abcdef");
  // The sixth letter already moved the cursor to row 3, and Enter then ends that row too.
  expect_cursor(4, 1);
  EXPECT_EQ(console.last_line_echo().row, 2);
  EXPECT_EQ(console.last_line_echo().column, 75);
  EXPECT_EQ(console.last_line_echo().length, 6);
}

TEST_F(ConsoleTest, EscErasesTheWholeLineAndEditingGoesOn) {
  std::vector<KeyEvent> keys = ScriptedBackend::keys_for("12345");
  keys.push_back(character_key(kEsc));
  keys.push_back(character_key(kBackspace));  // on an empty line: nothing
  for (KeyEvent k : ScriptedBackend::keys_for("7\n")) keys.push_back(k);
  backend = ScriptedBackend(keys);
  console.set_cursor_position(2, 10);
  EXPECT_EQ(console.read_line(), "7");
  EXPECT_EQ(row(2), std::string(9, ' ') + "7");
}

TEST_F(ConsoleTest, BackspaceNeverMovesPastTheTopLeftCorner) {
  std::vector<KeyEvent> keys = ScriptedBackend::keys_for("ab");
  // The first two erase the letters; the other two find an empty line and leave the cursor alone.
  for (int i = 0; i < 4; ++i) keys.push_back(character_key(kBackspace));
  keys.push_back(character_key(kEnter));
  backend = ScriptedBackend(keys);
  console.set_cursor_position(1, 1);
  EXPECT_EQ(console.read_line(), "");
  EXPECT_EQ(row(1), "");
  expect_cursor(2, 1);
}

TEST_F(ConsoleTest, ReadLineKeepsAt255CharactersAndTakesEveryByteAsAGlyph) {
  // The first 255 fill the line and the other 45 are dropped, as is the Ctrl-C after them.
  // Backspace then frees one place, which the zero byte takes.
  std::vector<KeyEvent> keys(300, character_key('9'));
  keys.push_back(character_key(3));  // Ctrl-C is just a character
  keys.push_back(character_key(kBackspace));
  keys.push_back(character_key(0));  // a key without a code
  keys.push_back(character_key(kEnter));
  backend = ScriptedBackend(keys);
  console.set_cursor_position(2, 1);
  const std::string line = console.read_line();
  ASSERT_EQ(line.size(), 255u);
  EXPECT_EQ(line.substr(0, 254), std::string(254, '9'));
  EXPECT_EQ(line.back(), '\0');
  EXPECT_EQ(console.last_line_echo().length, 255);
}

TEST_F(ConsoleTest, ReadKeyGivesTheCodeAndZeroForLeft) {
  backend = ScriptedBackend({character_key('x'), left_key(), character_key(0)});
  console.set_cursor_position(9, 9);
  EXPECT_EQ(console.read_key(), "x");
  // Built by count, because a "\0" literal would convert to an empty string.
  EXPECT_EQ(console.read_key(), std::string(1, '\0'));
  EXPECT_EQ(console.read_key(), std::string(1, '\0'));
  EXPECT_THROW(console.read_key(), InputEnded);
  expect_cursor(9, 9);
  // The failed fourth read counts as well, since the console learns that input has ended only by
  // waiting.
  EXPECT_EQ(backend.pauses.size(), 4u);
}

TEST_F(ConsoleTest, PlaceTextIgnoresTheFitRule) {
  console.set_cursor_position(2, 78);
  // write_text would have moved all five digits to row 3; here they split after column 80.
  console.place_text("12345");
  EXPECT_EQ(row(2).substr(77), "123");
  EXPECT_EQ(row(3), "45");
}

}  // namespace
}  // namespace synthdiv::console

namespace synthdiv::console {
namespace {

// Blank rows between rows of text stay, blank rows after the last go; a
// cell byte 0 is a blank like 0x20, and each byte goes out as its glyph.
TEST(ScreenText, RowsToTheLastWithTextEachWithoutItsTrailingBlanks) {
  Screen screen;
  EXPECT_EQ(screen_text(screen, cp437::glyph), "");
  screen.at(1, 1) = 'a';
  screen.at(1, 3) = 0;
  screen.at(3, 2) = 0xB3;
  screen.at(3, 4) = 0;
  // The zero bytes in rows 1 and 3 trail the text and are dropped, row 2 stays as an empty line,
  // and the blank in column 1 of row 3 is kept.
  EXPECT_EQ(screen_text(screen, cp437::glyph), "a\n\n \u2502\n");
  // A different glyph function changes only how the cell is written, not which blanks and rows are
  // trimmed.
  EXPECT_EQ(screen_text(screen, [](std::uint8_t byte) { return byte == 0xB3 ? std::string("|") : std::string(1, static_cast<char>(byte)); }),
            "a\n\n |\n");
}

}  // namespace
}  // namespace synthdiv::console
