#pragma once

#include <optional>
#include <string>

#include "devices/glyph_encoding.h"
#include "console/screen.h"
#include "devices/model_names.h"

namespace synthdiv::devices {

// The smallest terminal that shows the screen. Nothing is drawn on row 25
// unless the cursor is set there, so a common 80x24 terminal still works.
inline constexpr int kMinimumRows = 24;
inline constexpr int kMinimumColumns = kColumns;

// Turns screens into the bytes that show them on a terminal, remembering what
// it drew last so that each update sends only the cells that changed. Pure:
// it returns bytes and never writes them, so every frame is testable.
//
// The model stands at the terminal's top-left in the terminal's default
// colours. Cursor moves are chosen by their cost in bytes, so echoing a typed
// character costs that character and nothing else.
//
// With the line-drawing set, every frame and every restore leaves the
// terminal in ASCII, so a program stopped or killed between frames never
// leaves the shell's text drawn as lines.
class FrameWriter {
 public:
  explicit FrameWriter(GlyphEncoding encoding = GlyphEncoding::kUtf8) : encoding_(encoding) {}

  // Bytes that bring the terminal from the last frame to `screen`, leaving
  // the cursor at the model's cursor, shown or hidden. The first frame, and
  // the first after forget(), clears the whole terminal and paints it all.
  // `rows_shown` is the terminal's height; only that many model rows, and
  // never more than the model's 25, are drawn.
  std::string draw(const Screen& screen, bool cursor_visible, int rows_shown);

  // The terminal's content and cursor are no longer known (resized, resumed,
  // or showing a notice): the next draw repaints everything.
  void forget();

  // Clears the terminal and says which size the screen needs.
  std::string too_small_notice(int rows, int columns);

  // The cursor shown again where the last frame's model cursor stands: the
  // bytes every way out of the program sends.
  std::string restore_sequence() const;

  // The program's last frame: the cells of `screen`, then the cursor shown
  // at column 1 of the row below the last row that is not blank (not at the
  // model's cursor), so the shell's prompt comes below the screen instead of
  // over it. When that row is past the terminal's last row (`terminal_rows`)
  // the terminal scrolls by one.
  std::string draw_last(const Screen& screen, int terminal_rows);

  // The program's last bytes when only the size notice stands on the
  // terminal: the cursor shown on the next line.
  std::string farewell_after_notice() const;

 private:
  struct Cursor {
    int row;
    int column;
    friend bool operator==(const Cursor&, const Cursor&) = default;
  };

  // The longest frame a terminal on a pty receives in one piece.
  static constexpr std::size_t kWholeWrite = 2048;

  struct Drawn {
    bool repaint = false;  // the terminal was cleared and painted afresh
    int runs = 0;          // runs of changed cells written
  };
  Drawn draw_cells(std::string& body, const Screen& screen, int rows_shown);
  std::string with_cursor(const std::string& body, bool cursor_visible, bool jumps);
  bool blank_row(int row) const;
  std::string move(Cursor to) const;
  std::string horizontal(int row, int from, int to) const;
  int cells_cost(int row, int from, int to) const;
  void move_to(std::string& out, Cursor to);
  int draw_row(std::string& out, const Screen& screen, int row);
  // Appends a cell's glyph, selecting the character set it needs first.
  void put_glyph(std::string& out, std::uint8_t byte);

  GlyphEncoding encoding_;
  bool line_drawing_ = false;     // the terminal has the line-drawing set selected

  std::optional<Screen> shown_;   // cells as the terminal shows them
  std::optional<Cursor> cursor_;  // where the terminal's cursor stands, if known
  // Whether the terminal shows its cursor; unknown at first and after
  // forget(), when the next frame says it either way.
  std::optional<bool> cursor_visible_;
  Cursor model_cursor_{1, 1};     // the last frame's cursor, within the rows shown
  int rows_shown_ = kRows;
};

}  // namespace synthdiv::devices
