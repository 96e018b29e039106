#pragma once

#include <chrono>

#include "programs.h"
#include "sample_summary.h"

namespace synthdiv::latency {

// Milliseconds from a lone Esc to the bytes that erase the typed entry. The
// floor is the key decoder's wait for a sequence to continue.
struct EscapeFigures {
  SampleSummary erase_ms;
};

inline constexpr double kEscapeWaitMs = 50;

EscapeFigures measure_escape_erase(const std::string& program, int samples, std::chrono::microseconds gap);

}  // namespace synthdiv::latency
