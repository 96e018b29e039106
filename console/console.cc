#include "console/console.h"

#include <algorithm>
#include <cstring>

#include "console/fatal_error.h"
#include "console/text_layout.h"

namespace synthdiv::console {
namespace {

// A typed line holds at most this many characters; further keys are ignored.
constexpr std::size_t kLineLimit = 255;
constexpr unsigned char kBlank = ' ';

bool is_leading_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

}  // namespace

void Console::clear_screen() {
  screen_.cells.fill(kBlank);
  screen_.row = 1;
  screen_.column = 1;
  screen_.wrap_pending = false;
}

void Console::set_cursor_position(int row, int column) {
  if (row < 1 || row > kRows || column < 1 || column > kColumns) {
    throw FatalError{5, FailingPlace::kSetCursorPosition};
  }
  screen_.row = row;
  screen_.column = column;
  screen_.wrap_pending = false;
}

// Rows 2 to 24 move up one; the old row 1 is lost and row 25 stays put.
void Console::scroll() {
  auto* first = screen_.cells.data();
  std::memmove(first, first + kColumns, static_cast<std::size_t>((kLastScrollingRow - 1) * kColumns));
  std::fill_n(first + (kLastScrollingRow - 1) * kColumns, kColumns, kBlank);
}

// A pending wrap is carried out by the next character, so a write that ends
// in column 80 of the last scrolling row never scrolls by itself.
void Console::place_character(unsigned char byte) {
  if (screen_.wrap_pending) {
    scroll();
    screen_.row = kLastScrollingRow;
    screen_.column = 1;
    screen_.wrap_pending = false;
  }
  screen_.at(screen_.row, screen_.column) = byte;
  if (screen_.column < kColumns) {
    ++screen_.column;
  } else if (screen_.row < kLastScrollingRow) {
    ++screen_.row;
    screen_.column = 1;
  } else {
    screen_.wrap_pending = true;
  }
}

void Console::place_text(std::string_view text) {
  for (char c : text) place_character(static_cast<unsigned char>(c));
}

void Console::write_text(std::string_view text) {
  if (text.empty()) return;
  const auto length = static_cast<int>(text.size());
  if (starts_next_row(cursor_column(), length)) end_line();
  place_text(text);
}

void Console::end_line() {
  if (screen_.wrap_pending) {
    scroll();
    screen_.row = kLastScrollingRow;
    screen_.wrap_pending = false;
  }
  screen_.column = 1;
  if (screen_.row < kLastScrollingRow) {
    ++screen_.row;
  } else {
    scroll();
    screen_.row = kLastScrollingRow;
  }
}

int Console::cursor_column() const { return screen_.wrap_pending ? 1 : screen_.column; }

void Console::tab_to_column(int n) {
  const int target = (n >= 1 && n <= 256) ? ((n - 1) % kColumns) + 1 : 1;
  if (target < cursor_column()) end_line();
  for (int c = cursor_column(); c < target; ++c) place_character(kBlank);
}

KeyEvent Console::next_key(Wait wait) {
  const KeyEvent key = backend_.wait_for_key(screen_, wait);
  if (key.kind == KeyKind::kEndOfInput) throw InputEnded{};
  return key;
}

// Back one cell: to column 80 of the row above from column 1, never past the
// top-left corner. A pending wrap means the cursor still stands on column 80.
void Console::move_back_one_cell() {
  if (screen_.wrap_pending) {
    screen_.wrap_pending = false;
  } else if (screen_.column > 1) {
    --screen_.column;
  } else if (screen_.row > 1) {
    --screen_.row;
    screen_.column = kColumns;
  }
}

void Console::erase_last_character() {
  move_back_one_cell();
  place_character(kBlank);
  move_back_one_cell();
}

std::string Console::read_line() {
  std::string typed;
  last_echo_ = {screen_.row, cursor_column(), 0};
  if (screen_.wrap_pending) last_echo_ = {kLastScrollingRow, 1, 0};
  for (;;) {
    const KeyEvent key = next_key(Wait::kLine);
    const bool backspace = key.kind == KeyKind::kLeft || key.code == kBackspace;
    if (key.kind == KeyKind::kCharacter && key.code == kEnter) break;
    if (backspace) {
      if (!typed.empty()) {
        typed.pop_back();
        erase_last_character();
      }
    } else if (key.code == kEsc) {
      while (!typed.empty()) {
        typed.pop_back();
        erase_last_character();
      }
    } else if (typed.size() < kLineLimit) {
      typed.push_back(static_cast<char>(key.code));
      place_character(key.code);
    }
  }
  // The cells to blank when the entry is erased: the echo as Enter found it.
  last_echo_.length = static_cast<int>(typed.size());
  end_line();
  return line_result(typed);
}

std::string Console::read_key() {
  const KeyEvent key = next_key(Wait::kKey);
  return std::string(1, static_cast<char>(key.kind == KeyKind::kLeft ? 0 : key.code));
}

void Console::close_console() { backend_.close(screen_); }

std::string line_result(std::string_view typed) {
  std::size_t start = 0;
  while (start < typed.size() && is_leading_blank(typed[start])) ++start;
  const std::string_view rest = typed.substr(start);
  if (!rest.empty() && rest.front() == '"') {
    const std::string_view quoted = rest.substr(1);
    return std::string(quoted.substr(0, quoted.find('"')));
  }
  return std::string(rest.substr(0, rest.find(',')));
}

}  // namespace synthdiv::console
