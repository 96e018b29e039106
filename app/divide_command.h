#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app/command_words.h"
#include "console/screen_text.h"
#include "division/synthetic_division.h"

namespace synthdiv::app {

// synthdiv divide [--steps] [--exact] [--latex | --latex-fragment] POLYNOMIAL ROOT|DIVISOR...
// For each root, the division's screen as text, then with --steps the
// steps in words; a line holding a form feed between divisions, as pipe
// mode separates screens. "-2" is a root, not an option. A divisor ax - b
// and --exact give the tableau as text in the screen's layout; --latex the
// division as LaTeX. `glyphs`
// writes each cell byte. Errors are status 2. Each division goes out
// through `write` as it is made.
CommandResult run_divide_command(std::span<const std::string_view> arguments, const console::GlyphTable& glyphs,
                                 const WriteText& write);

// What `synthdiv divide --help` prints.
std::string divide_usage_text();

// The steps, after a blank line, that follow a division's screen in text.
std::string steps_after_screen(const division::Division& division);

}  // namespace synthdiv::app
