#include "app/main_loop.h"

#include <string>

#include "console/fatal_error.h"
#include "division/entry_fields.h"
#include "division/tableau.h"
#include "numtext/arithmetic_faults.h"
#include "numtext/fatal_error.h"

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
    ++state.count;
  }
}

// One division per root until an empty root.
void divide_until_empty_root(console::Console& console, ProgramState& state, const DivisionShown& division_shown) {
  for (;;) {
    const std::string text = division::read_divisor_text(console);
    if (text.empty()) return;
    state.divisor_root = division::value_of_number_text(text, state.faults);
    division::draw_division_screen(console, state.coefficients, state.count, state.divisor_root, state.faults);
    if (division_shown) division_shown(state.coefficients, state.count, state.divisor_root);
    console.read_key();
    division::clear_to_title(console);
    division::draw_tableau_frame(console, state.coefficients, state.count, state.count);
  }
}

// The report ends the line at the cursor and stands on one row.
void write_fatal_error_report(console::Console& console, int code, int location, const ProgramState& state) {
  console.end_line();
  console.write_text(fatal_error_report_text(code, location, state.faults.pending_code()));
}

}  // namespace

std::string fatal_error_report_text(int code, int location, int pending_code) {
  const int shown = pending_code != 0 ? pending_code : code;
  std::string text = "Error " + std::to_string(shown);
  if (shown < 256 && location != 0) text += " at pgm-ctr: " + std::to_string(location);
  return text;
}

int run_main_loop(console::Console& console, const DivisionShown& division_shown) {
  ProgramState state;
  int status = 0;
  try {
    division::clear_to_title(console);
    enter_coefficients(console, state);
    divide_until_empty_root(console, state, division_shown);
  } catch (const console::InputEnded&) {
    // No more keys can come: end as on an empty root.
  } catch (const console::FatalError& error) {
    write_fatal_error_report(console, error.code, static_cast<int>(error.place), state);
    status = 1;  // a stop by failure is never reported as success
  } catch (const numtext::FatalError& error) {
    write_fatal_error_report(console, error.code, static_cast<int>(error.place), state);
    status = 1;
  }
  console.close_console();
  return status;
}

}  // namespace synthdiv::app
