/*
 * Sorts its own copy of the timings and reads the figures off by position; an empty set leaves
 * them all at zero.
 */
#include "sample_summary.h"

#include <algorithm>
#include <cmath>

namespace synthdiv::latency {

SampleSummary summarize(std::vector<double> samples) {
  SampleSummary summary;
  summary.count = samples.size();
  if (samples.empty()) return summary;
  std::sort(samples.begin(), samples.end());
  const std::size_t n = samples.size();
  summary.median = n % 2 == 1 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
  // With 150 samples, 148.5 rounds up to rank 149, index 148.
  const auto rank = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(n)));
  summary.p99 = samples[std::max<std::size_t>(rank, 1) - 1];
  summary.max = samples.back();
  return summary;
}

}  // namespace synthdiv::latency
