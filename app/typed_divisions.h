#pragma once

#include <string>
#include <vector>

#include "console/key_event.h"
#include "console/screen.h"
#include "division/tableau.h"

namespace synthdiv::app {

// The division on the screen at each result pause, told in steps, for the
// backends that show steps beside the screen (text mode, the page).
//
// The steps need the division's numbers in full, which the screen's narrow
// fields do not show. They come from the lines as typed: the typed
// characters stand on the screen from where the line began to the cursor
// when Enter comes (a line holds at most 255, so its echo never scrolls).
// Read as the main loop reads them, the lines before the first division are
// its coefficients and its root; after that each division has its own root.
class TypedDivisions {
 public:
  // Every key the console is given while it waits for a line, with the
  // screen as it stands before the key acts.
  void see(const console::Screen& screen, const console::KeyEvent& key);

  // At a result pause: the steps of the division on the screen.
  std::string steps_at_pause();

 private:
  bool line_open_ = false;
  int line_start_ = 0;  // the cell where the line's echo begins, counted from the top left
  std::vector<std::string> entered_;  // every line that was not empty, as read line gives it
  division::CoefficientList coefficients_{};
  int count_ = -1;  // known from the first division on
};

}  // namespace synthdiv::app
