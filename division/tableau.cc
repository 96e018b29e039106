#include "division/tableau.h"

#include <algorithm>

#include "division/equation_rows.h"
#include "division/screen_map.h"
#include "numtext/arithmetic_faults.h"
#include "numtext/number_field.h"

namespace synthdiv::division {
namespace {

constexpr int kCoefficientWidth = 7;
constexpr int kRootWidth = 8;
constexpr std::string_view kBar = "\xB3";     // U+2502
constexpr std::string_view kCorner = "\xC0";  // U+2514

// A number field stays at its own column: a text wider than the rest of the
// row goes on at column 1 of the next row instead of moving as a whole.
void write_number_field(console::Console& console, int row, int column, const numtext::Real& value,
                        int width) {
  console.set_cursor_position(row, column);
  console.place_text(numtext::number_field_text(value, width));
}

}  // namespace

void draw_tableau_frame(console::Console& console, const CoefficientList& coefficients, int count,
                        int segments, std::string_view rule_segment) {
  console.set_cursor_position(kCoefficientRow, 1);
  console.tab_to_column(kBarColumn);
  console.write_text(kBar);
  for (int k = 0; k < count; ++k) {
    write_number_field(console, kCoefficientRow, entry_field_column(k),
                       coefficients[static_cast<std::size_t>(k)], kCoefficientWidth);
  }
  // The cursor stands past the bar, so the tab goes on to the next row. A
  // wide last field may already have run on to row 3; the bar still belongs
  // at column 9 there, over the field's tail if it reaches that far.
  if (console.cursor_row() != kCoefficientRow) {
    console.set_cursor_position(kProductRow, std::min(console.cursor_column(), kBarColumn));
  }
  console.tab_to_column(kBarColumn);
  console.write_text(kBar);
  console.end_line();
  console.tab_to_column(kBarColumn);
  console.write_text(kCorner);
  for (int i = 0; i < segments; ++i) console.write_text(rule_segment);
}

void remove_rule_segment(console::Console& console, int k) {
  console.set_cursor_position(kRuleRow, entry_field_column(k));
  console.write_text("        ");
}

DivisionColumns divide_by_root(const numtext::Real& root, const CoefficientList& coefficients, int count,
                               numtext::ArithmeticFaults& faults) {
  DivisionColumns columns;
  numtext::Real running_value = 0;
  numtext::Real product = 0;
  for (int k = 0; k < count; ++k) {
    const auto at = static_cast<std::size_t>(k);
    numtext::assign_product(faults, product, root, running_value);
    numtext::assign_sum(faults, running_value, product, coefficients[at]);
    columns.products[at] = product;
    columns.running_values[at] = running_value;
  }
  return columns;
}

void show_division(console::Console& console, const numtext::Real& root, const CoefficientList& coefficients,
                   int count, numtext::ArithmeticFaults& faults) {
  write_number_field(console, kCoefficientRow, 1, root, kRootWidth);
  console.write_text(kBar);
  for (int k = 0; k < count; ++k) {
    write_number_field(console, kCoefficientRow, entry_field_column(k),
                       coefficients[static_cast<std::size_t>(k)], kCoefficientWidth);
  }

  const DivisionColumns columns = divide_by_root(root, coefficients, count, faults);
  EquationRows equation(root, count);
  for (int k = 0; k < count; ++k) {
    const auto at = static_cast<std::size_t>(k);
    write_number_field(console, kProductRow, entry_field_column(k), columns.products[at], kCoefficientWidth);
    write_number_field(console, kRunningValueRow, entry_field_column(k), columns.running_values[at],
                       kCoefficientWidth);
    equation.write_column(k, coefficients[at], columns.running_values[at]);
  }
  equation.finish(console);
}

}  // namespace synthdiv::division
