#include "app/main_loop.h"

#include <optional>
#include <string>
#include <vector>

#include "division/entry_fields.h"
#include "division/fatal_stop.h"
#include "division/tableau.h"
#include "numtext/arithmetic_faults.h"

namespace synthdiv::app {
namespace {

using division::CoefficientList;
using division::kMaxCoefficients;

// Everything that outlives one screen. The fault record holds the pending
// arithmetic code that a fatal error report names.
struct ProgramState {
  CoefficientList coefficients{};
  int count = 0;
  numtext::Real divisor_root = 0;
  std::vector<std::string> typed;  // the coefficients' texts as entered
  std::string typed_root;
  numtext::ArithmeticFaults faults;
};

// Coefficient entry: one pass per typed text, until eight are in or an
// empty entry follows at least one.
void enter_coefficients(console::Console& console, ProgramState& state) {
  for (;;) {
    const int segments = state.count == kMaxCoefficients ? 0 : state.count + 1;
    division::draw_tableau_frame(console, state.coefficients, state.count, segments);
    if (state.count == kMaxCoefficients) return;

    const std::string text = division::read_entry_text(console, state.count);
    if (text.empty()) {
      if (state.count == 0) continue;  // the first coefficient cannot be skipped
      division::remove_rule_segment(console, state.count);
      return;
    }
    state.coefficients[static_cast<std::size_t>(state.count)] = division::value_of_number_text(text, state.faults);
    state.typed.push_back(text);
    ++state.count;
  }
}

// One division per root until an empty root.
void divide_until_empty_root(console::Console& console, ProgramState& state, const DivisionShown& division_shown) {
  for (;;) {
    const std::string text = division::read_divisor_text(console);
    if (text.empty()) return;
    state.divisor_root = division::value_of_number_text(text, state.faults);
    state.typed_root = text;
    const division::Division done = division::divide(state.coefficients, state.count, state.divisor_root, state.faults);
    division::draw_division_screen(console, done);
    if (division_shown) division_shown(done, TypedTexts{state.typed, state.typed_root});
    console.read_key();
    division::clear_to_title(console);
    division::draw_tableau_frame(console, state.coefficients, state.count, state.count);
  }
}

}  // namespace

int run_main_loop(console::Console& console, const DivisionShown& division_shown) {
  ProgramState state;
  std::optional<division::FatalStop> stop;
  try {
    stop = division::fatal_stop_of([&] {
      division::clear_to_title(console);
      enter_coefficients(console, state);
      divide_until_empty_root(console, state, division_shown);
    });
  } catch (const console::InputEnded&) {
    // No more keys can come: end as on an empty root.
  }
  if (stop) {
    // The report ends the line at the cursor and stands on one row.
    console.end_line();
    console.write_text(division::report_text(*stop, state.faults.pending_code()));
  }
  console.close_console();
  return stop ? 1 : 0;  // a stop by failure is never reported as success
}

}  // namespace synthdiv::app
