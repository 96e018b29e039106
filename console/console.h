#pragma once

#include <string>
#include <string_view>

#include "console/backend.h"
#include "console/screen.h"

namespace synthdiv::console {

// Thrown by read line and read key when the backend has no more keys; the
// main loop ends the run as on an empty root.
struct InputEnded {};

// The cells a read line echoed, counted when Enter was pressed: `length`
// cells from (row, column) on, following the wrap onto later rows.
struct LineEcho {
  int row = 1;
  int column = 1;
  int length = 0;
};

// The text console: the screen model plus the nine operations every other
// part writes and reads through. It does no I/O of its own; keys come from
// the backend, which also mirrors the screen whenever the console waits.
class Console {
 public:
  explicit Console(Backend& backend) : backend_(backend) {}

  void clear_screen();
  // Rows 1 to 25, columns 1 to 80; anything else is a fatal error (code 5).
  void set_cursor_position(int row, int column);
  // A text that fits in a row is never split: it starts on the next row
  // when it would pass column 80.
  void write_text(std::string_view text);
  void tab_to_column(int n);
  void end_line();
  // The cursor's column, 1 while a wrap is pending.
  int cursor_column() const;
  // The cursor's row (a pending wrap has not moved it yet).
  int cursor_row() const { return screen_.row; }
  std::string read_line();
  std::string read_key();
  void close_console();

  // Places the bytes at the cursor one after another, wrapping past column
  // 80 without the write-text rule (a number field stays at its column).
  void place_text(std::string_view text);

  const Screen& screen() const { return screen_; }
  LineEcho last_line_echo() const { return last_echo_; }

 private:
  void place_character(unsigned char byte);
  void scroll();
  void move_back_one_cell();
  void erase_last_character();
  KeyEvent next_key(Wait wait);

  Backend& backend_;
  Screen screen_;
  LineEcho last_echo_;
};

// The result rules of read line applied to the raw typed line: leading
// blanks, tabs and line feeds dropped; a quoted text without its quotes;
// otherwise the text up to the first comma.
std::string line_result(std::string_view typed);

}  // namespace synthdiv::console
