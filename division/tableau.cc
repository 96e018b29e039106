#include "division/tableau.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "division/equation_rows.h"
#include "division/screen_map.h"
#include "numtext/number_field.h"

namespace synthdiv::division {
namespace {

// A number field stays at its own column: a text wider than the rest of the
// row goes on at column 1 of the next row instead of moving as a whole.
void write_number_field(console::Console& console, int row, int column, const numtext::Real& value,
                        int width) {
  console.set_cursor_position(row, column);
  console.place_text(numtext::number_field_text(value, width));
}

// The divisor field until a division is shown.
constexpr std::string_view kBlankDivisorField = "        ";
static_assert(kBlankDivisorField.size() == kRootWidth);

// Row 2 up to the coefficients: the divisor field and the bar right after
// it, at column 9 when the field keeps to its width.
void draw_divisor_field(console::Console& console, std::string_view field) {
  console.set_cursor_position(kCoefficientRow, 1);
  console.place_text(field);
  console.write_text(kBar);
}

// Each coefficient at its own column, over whatever the field before it ran
// into.
void draw_coefficient_fields(console::Console& console, const CoefficientList& coefficients, int count) {
  for (int k = 0; k < count; ++k) {
    write_number_field(console, kCoefficientRow, entry_field_column(k),
                       coefficients[static_cast<std::size_t>(k)], kCoefficientWidth);
  }
}

// Rows 3 and 4 from the cursor on row 3: blanks up to the bar, the bar, then
// the corner and the rule segments.
void draw_rule_rows(console::Console& console, int segments) {
  console.tab_to_column(kBarColumn);
  console.write_text(kBar);
  console.end_line();
  console.tab_to_column(kBarColumn);
  console.write_text(kCorner);
  const std::string segment = rule_segment();
  for (int i = 0; i < segments; ++i) console.write_text(segment);
}

// A division screen drawn for its text alone: nothing ever waits for a key.
class DrawingOnly : public console::Backend {
 public:
  console::KeyEvent wait_for_key(const console::Screen&, console::Wait) override { return console::end_of_input(); }
  void close(const console::Screen&) override {}
};

}  // namespace

void clear_to_title(console::Console& console) {
  console.clear_screen();
  console.write_text(kTitle);
  console.end_line();
}

void draw_tableau_frame(console::Console& console, const CoefficientList& coefficients, int count,
                        int segments) {
  draw_divisor_field(console, kBlankDivisorField);
  draw_coefficient_fields(console, coefficients, count);
  // A wide last field may have run on to row 3; its tail stays, and the bar
  // still belongs at column 9 there, over the tail if it reaches that far.
  const int from = console.cursor_row() == kCoefficientRow ? 1 : std::min(console.cursor_column(), kBarColumn);
  console.set_cursor_position(kProductRow, from);
  draw_rule_rows(console, segments);
}

void remove_rule_segment(console::Console& console, int k) {
  console.set_cursor_position(kRuleRow, entry_field_column(k));
  console.write_text(std::string(kColumnPitch, ' '));
}

void show_division(console::Console& console, const Division& division) {
  draw_divisor_field(console, numtext::number_field_text(division.root, kRootWidth));
  draw_coefficient_fields(console, division.coefficients, division.count);

  EquationRows equation(division.root, division.count);
  for (int k = 0; k < division.count; ++k) {
    const DivisionColumn& column = division.column(k);
    write_number_field(console, kProductRow, entry_field_column(k), column.product, kCoefficientWidth);
    write_number_field(console, kRunningValueRow, entry_field_column(k), column.value, kCoefficientWidth);
    equation.write_column(k, division.coefficients[static_cast<std::size_t>(k)], column.value);
  }
  equation.finish(console);
}

// The frame under the division, without its coefficients: the division
// draws them once, after the rule rows, so a wide last coefficient that runs
// on to row 3 stands over the bar there (the entry frame puts the bar over
// it). A root field narrower than its width leaves the frame's bar showing
// at column 9.
void draw_division_screen(console::Console& console, const Division& division) {
  clear_to_title(console);
  draw_divisor_field(console, kBlankDivisorField);
  console.set_cursor_position(kProductRow, 1);
  draw_rule_rows(console, division.count);
  show_division(console, division);
}

console::Screen division_screen(const Division& division) {
  DrawingOnly drawing_only;
  console::Console console(drawing_only);
  draw_division_screen(console, division);
  return console.screen();
}

}  // namespace synthdiv::division
