#pragma once

#include "programs.h"
#include "sample_summary.h"

namespace synthdiv::latency {

// Milliseconds from the fork until the first screen's ready text arrived,
// over repeated starts of each program, taken in turn.
struct StartUpFigures {
  SampleSummary synthdiv_ms;
  SampleSummary floor_ms;
};

StartUpFigures measure_start_up(const Programs& programs, int runs);

}  // namespace synthdiv::latency
