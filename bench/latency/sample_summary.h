#pragma once

#include <cstddef>
#include <vector>

namespace synthdiv::latency {

// Order statistics of a set of timings, in whatever unit they were taken.
struct SampleSummary {
  std::size_t count = 0;
  double median = 0;
  double p99 = 0;  // nearest rank: the smallest value at or above 99 % of the samples
  double max = 0;
};

SampleSummary summarize(std::vector<double> samples);

}  // namespace synthdiv::latency
