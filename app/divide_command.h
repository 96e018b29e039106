#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "console/screen.h"
#include "division/tableau.h"
#include "numtext/arithmetic_faults.h"
#include "numtext/real.h"

namespace synthdiv::app {

// How a screen becomes text. main chooses it (the glyphs follow the
// locale), so that the command knows no device.
using ScreenText = std::function<std::string(const console::Screen&)>;

// The screen the program shows at its pause after dividing `coefficients`
// by (x - root): the title, the frame and the division, as if typed in.
console::Screen division_screen(const division::CoefficientList& coefficients, int count,
                                const numtext::Real& root, numtext::ArithmeticFaults& faults);

// What the command prints and the status it ends with. Either `output` or
// `error` (one line) is empty: an answer is given whole or not at all.
struct CommandResult {
  std::string output;
  std::string error;
  int status = 0;
};

// synthdiv divide [--steps] POLYNOMIAL ROOT...
// For each root, the division's screen as text, then with --steps the
// steps in words; a line holding a form feed between divisions, as pipe
// mode separates screens. Options may stand anywhere and start with "--",
// so "-2" is a root; "--" ends them. Errors are status 2.
CommandResult run_divide_command(std::span<const std::string_view> arguments, const ScreenText& screen_text);

// The steps, after a blank line, that follow a division's screen.
std::string steps_after_screen(const division::CoefficientList& coefficients, int count, const numtext::Real& root);

}  // namespace synthdiv::app
