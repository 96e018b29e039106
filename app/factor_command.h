#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app/command_words.h"
#include "console/screen_text.h"
#include "division/quadratic_roots.h"

namespace synthdiv::app {

// synthdiv factor [--steps] POLYNOMIAL
// The polynomial factored over the rationals by synthetic division, in
// exact numbers: the candidates, each division that finds a root drawn as
// `divide --exact` draws it, the quadratic formula for a quadratic left,
// the factored form and the roots (division/factoring_text.h). `glyphs`
// writes each tableau's cell bytes, `signs` the roots' ± and √ as the
// locale can show them. Errors are status 2.
CommandResult run_factor_command(std::span<const std::string_view> arguments, const console::GlyphTable& glyphs,
                                 const division::RadicalSigns& signs, const WriteText& write);

// What `synthdiv factor --help` prints.
std::string factor_usage_text();

}  // namespace synthdiv::app
