#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "console/console.h"
#include "division/synthetic_division.h"

namespace synthdiv::app {

// Told of each division while it stands on the screen, before its pause
// takes a key: for the views that give the steps in words beside the screen
// (text mode with --steps, the page's steps panel).
// The texts typed for the division, as the entry fields took them, go with
// it, for the views that also give its steps in exact numbers.
struct TypedTexts {
  std::span<const std::string> coefficients;
  std::string_view root;
};
using DivisionShown = std::function<void(const division::Division& division, const TypedTexts& typed)>;

// The whole program on a console: the title, the coefficient entry, then
// divisions until an empty root. Returns the exit status: 0 for the empty
// root and for end of input, 1 after a fatal error report.
int run_main_loop(console::Console& console, const DivisionShown& division_shown = {});

}  // namespace synthdiv::app
