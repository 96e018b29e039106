#pragma once

#include "programs.h"
#include "sample_summary.h"

namespace synthdiv::latency {

// Milliseconds from the spawn until the first screen's title arrived, over
// repeated starts of synthdiv and of the C program that writes the same
// screen, taken in turn.
struct StartUpFigures {
  SampleSummary synthdiv_ms;
  SampleSummary floor_ms;
  // The floor still writes what synthdiv writes; if not, its figure is no floor.
  bool same_first_screen = false;
};

StartUpFigures measure_start_up(const Programs& programs, int runs);

}  // namespace synthdiv::latency
