#pragma once

#include "console/console.h"
#include "console/screen.h"
#include "division/synthetic_division.h"

namespace synthdiv::division {

// Clears the screen and writes the title on row 1; the cursor goes to row 2.
void clear_to_title(console::Console& console);

// Rows 2 to 4: the bars, the corner, the coefficients so far and `segments`
// rule segments from column 10.
void draw_tableau_frame(console::Console& console, const CoefficientList& coefficients, int count,
                        int segments);

// Blanks rule segment k: the spare one under an entry field left empty.
void remove_rule_segment(console::Console& console, int k);

// One division: the root and coefficients on row 2, products on row 3,
// running values on row 5, and the equation on the rows below.
void show_division(console::Console& console, const Division& division);

// The whole screen of one division, as the program shows it while it waits
// for a key: the title, the frame with one rule segment per coefficient,
// and the division.
void draw_division_screen(console::Console& console, const Division& division);

// That screen on its own, as the commands print it: the text a command
// prints is the screen the program shows.
console::Screen division_screen(const Division& division);

}  // namespace synthdiv::division
