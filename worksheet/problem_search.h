#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "worksheet/problem_generator.h"

namespace synthdiv::worksheet {

// The most roots of a polynomial the screen shows.
inline constexpr int kMostDegree = 7;

// The whole numbers from `low` to `high` but 0.
std::vector<std::int64_t> nonzero_between(std::int64_t low, std::int64_t high);

// The problems the settings allow, each found at most once, so that no two
// of a file are alike; nothing once no problem not made yet fits. Its
// working is told beside it, in problem_search.cc.
class ProblemSearch {
 public:
  ProblemSearch(const GeneratorSettings& settings, SplitMix64& random);
  ~ProblemSearch();
  std::optional<GeneratedProblem> next();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace synthdiv::worksheet
