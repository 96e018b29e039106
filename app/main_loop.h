#pragma once

#include <string>

#include "console/console.h"

namespace synthdiv::app {

// The whole program on a console: the title, the coefficient entry, then
// divisions until an empty root. Returns the exit status: 0 for the empty
// root and for end of input, 1 after a fatal error report.
int run_main_loop(console::Console& console);

// The report line for a fatal error: "Error 5 at pgm-ctr: 1010". A pending
// arithmetic code, when there is one, is shown in place of `code`.
std::string fatal_error_report_text(int code, int location, int pending_code);

}  // namespace synthdiv::app
