#include "devices/frame_writer.h"

#include <algorithm>
#include <cstring>

#include "devices/glyph_encoding.h"

namespace synthdiv::devices {
namespace {

// Each escape sequence the writer sends, named once.
constexpr std::string_view kResetColours = "\x1b[m";       // the terminal's default colours
constexpr std::string_view kClearAll = "\x1b[H\x1b[2J";    // home, then erase the whole display
constexpr std::string_view kHideCursor = "\x1b[?25l";
constexpr std::string_view kShowCursor = "\x1b[?25h";

// Bytes 0 and 0x20 look the same; a change between them costs nothing.
std::uint8_t shown_byte(std::uint8_t byte) { return byte == 0 ? ' ' : byte; }

std::string absolute_move(int row, int column) {
  // ESC [ H is row 1, column 1; ESC [ r H is column 1 of row r.
  std::string out = "\x1b[";
  if (row != 1 || column != 1) out += std::to_string(row);
  if (column != 1) out += ";" + std::to_string(column);
  out += 'H';
  return out;
}

std::string relative_move(int n, char final) {
  std::string out = "\x1b[";
  if (n != 1) out += std::to_string(n);
  out += final;
  return out;
}

// Down by line feeds where they are shorter than ESC [ n B. The modes leave
// output unprocessed, so a line feed keeps the column, and a move never
// goes below the terminal's last row, where one would scroll.
std::string down(int n) {
  std::string feeds(static_cast<std::size_t>(n), '\n');
  std::string csi = relative_move(n, 'B');
  return feeds.size() <= csi.size() ? feeds : csi;
}

const std::string& cheapest(const std::string& a, const std::string& b) { return b.size() < a.size() ? b : a; }

}  // namespace

void FrameWriter::forget() {
  shown_.reset();
  cursor_.reset();
  // Someone else may have shown or hidden the cursor meanwhile; the repaint
  // says again which it is.
  cursor_visible_.reset();
}

std::string FrameWriter::draw(const Screen& screen, bool cursor_visible, int rows_shown) {
  std::string body;
  const Drawn drawn = draw_cells(body, screen, rows_shown);
  model_cursor_ = {std::min(screen.row, rows_shown_), screen.column};
  move_to(body, model_cursor_);
  return with_cursor(body, cursor_visible, drawn.repaint || drawn.runs > 1);
}

std::string FrameWriter::draw_last(const Screen& screen, int terminal_rows) {
  std::string body;
  const Drawn drawn = draw_cells(body, screen, terminal_rows);
  int last = rows_shown_;
  while (last > 0 && blank_row(last)) --last;
  if (last < terminal_rows) {
    move_to(body, {last + 1, 1});
  } else {
    // The screen reaches the terminal's last row: a line feed there scrolls
    // by one, keeping the column.
    move_to(body, {terminal_rows, 1});
    body += '\n';
  }
  return with_cursor(body, true, drawn.repaint || drawn.runs > 0);
}

std::string FrameWriter::farewell_after_notice() const {
  // The cursor stands at the end of the notice.
  return "\r\n" + std::string(kShowCursor);
}

FrameWriter::Drawn FrameWriter::draw_cells(std::string& body, const Screen& screen, int rows_shown) {
  rows_shown = std::clamp(rows_shown, 1, kRows);
  Drawn drawn;
  drawn.repaint = !shown_ || rows_shown != rows_shown_;
  rows_shown_ = rows_shown;
  if (drawn.repaint) {
    body += kResetColours;
    body += kClearAll;
    // Whatever ran before may have left the line-drawing set selected.
    if (encoding_ == GlyphEncoding::kAsciiWithLineDrawing) body += kSelectAscii;
    line_drawing_ = false;
    shown_.emplace();
    cursor_ = Cursor{1, 1};
  }
  for (int row = 1; row <= rows_shown_; ++row) drawn.runs += draw_row(body, screen, row);
  if (line_drawing_) {
    body += kSelectAscii;
    line_drawing_ = false;
  }
  return drawn;
}

// A frame that reaches the terminal in one piece never shows the cursor
// anywhere but where it leaves it, however it jumps in between: a pty hands
// a write of up to kWholeWrite bytes to the terminal whole (longer ones go
// in chunks of that size). Only a longer frame, one that jumps, hides the
// cursor while it is drawn. Hiding around every update of several runs was
// most of the bytes beyond the changed cells.
std::string FrameWriter::with_cursor(const std::string& body, bool cursor_visible, bool jumps) {
  std::string out;
  const bool may_be_visible = cursor_visible_.value_or(true);
  const bool known_visible = cursor_visible_.value_or(false);
  const bool in_pieces = jumps && body.size() > kWholeWrite;
  const bool hide_first = may_be_visible && (!cursor_visible || in_pieces);
  if (hide_first) out += kHideCursor;
  out += body;
  if (cursor_visible && (hide_first || !known_visible)) out += kShowCursor;
  cursor_visible_ = cursor_visible;
  return out;
}

bool FrameWriter::blank_row(int row) const {
  for (int c = 1; c <= kColumns; ++c) {
    if (shown_->at(row, c) != ' ') return false;
  }
  return true;
}

std::string FrameWriter::too_small_notice(int rows, int columns) {
  forget();
  std::string out;
  out += kHideCursor;
  out += kResetColours;
  out += kClearAll;
  out += "The terminal is " + std::to_string(columns) + "x" + std::to_string(rows) + "; please make it at least " +
         std::to_string(kMinimumColumns) + "x" + std::to_string(kMinimumRows) + ".";
  cursor_visible_ = false;
  return out;
}

std::string FrameWriter::restore_sequence() const {
  std::string out = absolute_move(model_cursor_.row, model_cursor_.column);
  if (encoding_ == GlyphEncoding::kAsciiWithLineDrawing) out += kSelectAscii;
  out += kShowCursor;
  return out;
}

void FrameWriter::put_glyph(std::string& out, std::uint8_t byte) {
  const EncodedGlyph glyph = encode_glyph(encoding_, byte);
  if (glyph.line_drawing != line_drawing_) {
    out += glyph.line_drawing ? kSelectLineDrawing : kSelectAscii;
    line_drawing_ = glyph.line_drawing;
  }
  out += glyph.bytes;
}

int FrameWriter::draw_row(std::string& out, const Screen& screen, int row) {
  Screen& shown = *shown_;
  // Most rows of most frames are as they were: a typed key changes one cell,
  // and comparing every row cell by cell was most of its cost. Rows that
  // are the same byte for byte are skipped whole, so a typed key compares
  // cell by cell only the row it changed.
  const std::size_t first_cell = static_cast<std::size_t>((row - 1) * kColumns);
  if (std::memcmp(shown.cells.data() + first_cell, screen.cells.data() + first_cell, kColumns) == 0) return 0;
  auto changed = [&](int column) { return shown_byte(shown.at(row, column)) != shown_byte(screen.at(row, column)); };

  int runs = 0;
  int column = 1;
  while (column <= kColumns) {
    if (!changed(column)) {
      ++column;
      continue;
    }
    // A run of changed cells, stretched over a short gap of unchanged ones
    // when writing them again is cheaper than moving past them.
    const int first = column;
    int last = column;
    for (int next = last + 1; next <= kColumns; ++next) {
      if (!changed(next)) continue;
      if (next == last + 1 || cells_cost(row, last + 1, next) <= static_cast<int>(horizontal(row, last + 1, next).size())) {
        last = next;
      } else {
        break;
      }
    }
    move_to(out, {row, first});
    for (int c = first; c <= last; ++c) {
      shown.at(row, c) = shown_byte(screen.at(row, c));
      put_glyph(out, shown.at(row, c));
    }
    // After column 80 the terminal either holds a pending wrap or stands
    // past the edge; either way the next move must be absolute.
    cursor_ = last < kColumns ? std::optional<Cursor>(Cursor{row, last + 1}) : std::nullopt;
    ++runs;
    column = last + 1;
  }
  return runs;
}

void FrameWriter::move_to(std::string& out, Cursor to) {
  out += move(to);
  cursor_ = to;
}

std::string FrameWriter::move(Cursor to) const {
  std::string best = absolute_move(to.row, to.column);
  if (!cursor_) return best;
  const Cursor from = *cursor_;
  if (from == to) return {};
  std::string vertical;
  if (to.row < from.row) vertical = relative_move(from.row - to.row, 'A');
  if (to.row > from.row) vertical = down(to.row - from.row);
  return cheapest(best, vertical + horizontal(to.row, from.column, to.column));
}

// Bytes that move the cursor along `row` from column `from` to column `to`.
std::string FrameWriter::horizontal(int row, int from, int to) const {
  if (from == to) return {};
  if (to < from) {
    const int n = from - to;
    std::string back = n <= 4 ? std::string(static_cast<std::size_t>(n), '\b') : relative_move(n, 'D');
    // ESC [ c G, column c of the same row, beats ESC [ n D when c has fewer
    // digits than n. (To the right, ESC [ n C is never longer.)
    std::string to_column = "\x1b[" + std::to_string(to) + "G";
    return cheapest(cheapest(back, "\r" + horizontal(row, 1, to)), to_column);
  }
  std::string forward = relative_move(to - from, 'C');
  if (cells_cost(row, from, to) < static_cast<int>(forward.size())) {
    // Writing the cells that are already there again is shorter than CUF,
    // as long as it needs no change of character set: a move leaves the
    // selected set as it found it.
    std::string cells;
    for (int c = from; c < to; ++c) {
      const EncodedGlyph glyph = encode_glyph(encoding_, shown_->at(row, c));
      if (glyph.line_drawing != line_drawing_) return forward;
      cells += glyph.bytes;
    }
    return cells;
  }
  return forward;
}

// Bytes it takes to write the shown cells of `row` from column `from` up to,
// not including, column `to`.
int FrameWriter::cells_cost(int row, int from, int to) const {
  constexpr int kSwitchCost = static_cast<int>(kSelectAscii.size());
  int cost = 0;
  bool line_drawing = line_drawing_;
  for (int c = from; c < to; ++c) {
    const EncodedGlyph glyph = encode_glyph(encoding_, shown_->at(row, c));
    if (glyph.line_drawing != line_drawing) cost += kSwitchCost;
    line_drawing = glyph.line_drawing;
    cost += static_cast<int>(glyph.bytes.size());
  }
  return cost;
}

}  // namespace synthdiv::devices
