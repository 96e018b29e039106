/*
 * Recovers the numbers of the running division from the keys and the screen. see must get each key
 * of a line before it acts, to note where the line starts and read it back at Enter;
 * steps_at_pause then turns the lines kept so far into numbers.
 */
#include "app/typed_divisions.h"

#include <algorithm>
#include <string_view>

#include "app/divide_command.h"
#include "console/console.h"
#include "division/entry_fields.h"
#include "numtext/arithmetic_faults.h"

namespace synthdiv::app {
namespace {

// The cell the next typed character goes to, counted from the top left.
int cursor_cell(const console::Screen& screen) {
  // A pending wrap means the last column is already filled, so the next character goes one cell
  // further, to the start of the next row.
  return (screen.row - 1) * console::kColumns + (screen.column - 1) + (screen.wrap_pending ? 1 : 0);
}

}  // namespace

void TypedDivisions::see(const console::Screen& screen, const console::KeyEvent& key) {
  if (!line_open_) {
    line_open_ = true;
    line_start_ = cursor_cell(screen);
  }
  if (key != console::character_key(console::kEnter)) return;
  line_open_ = false;
  // Keeps the length from going negative if the cursor stands before the start.
  const int end = std::max(cursor_cell(screen), line_start_);
  const auto* cells = reinterpret_cast<const char*>(screen.cells.data());
  const std::string text =
      console::line_result(std::string_view(cells + line_start_, static_cast<std::size_t>(end - line_start_)));
  if (!text.empty()) entered_.push_back(text);
}

std::string TypedDivisions::steps_at_pause() {
  numtext::ArithmeticFaults faults;  // the values only; the run keeps its own record
  if (entered_.empty()) return "";
  if (count_ < 0) {
    // The last line is the root and the ones before it are coefficients. The count stays fixed
    // from here, so later lines change the root alone.
    count_ = std::min(static_cast<int>(entered_.size()) - 1, division::kMaxCoefficients);
    for (int k = 0; k < count_; ++k) {
      coefficients_[static_cast<std::size_t>(k)] =
          division::value_of_number_text(entered_[static_cast<std::size_t>(k)], faults);
    }
  }
  if (count_ < 1) return "";
  const numtext::Real root = division::value_of_number_text(entered_.back(), faults);
  return steps_after_screen(coefficients_, count_, root);
}

}  // namespace synthdiv::app
