/*
 * Writes the report line; a pending code replaces the stop's own before the test against 256 that
 * decides whether the place is shown.
 */
#include "division/fatal_stop.h"

namespace synthdiv::division {

std::string report_text(const FatalStop& stop, int pending_code) {
  const int shown = pending_code != 0 ? pending_code : stop.code;
  std::string text = "Error " + std::to_string(shown);
  if (shown < 256 && stop.place != 0) text += " at pgm-ctr: " + std::to_string(stop.place);
  return text;
}

}  // namespace synthdiv::division
