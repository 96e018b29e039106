#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_words.h"
#include "division/practice_check.h"

namespace synthdiv::app {

// synthdiv practice POLYNOMIAL ROOT|DIVISOR...
// synthdiv practice [--count N] [--seed S] [--degree D] [--roots K]
//                   [--range A..B] [--leading L | --leading A..B]
// The divisions to practise: typed in, read as `divide --exact` reads
// them, or made to order as `generate` makes them (without --seed, from
// `clock_seed`, and the opening says how to have them again). `help` is
// set for --help and `refusal` for a mistake (one line, status 2); then
// there is nothing to practise.
struct PracticeSetup {
  bool help = false;
  std::optional<CommandResult> refusal;
  std::vector<division::PracticeProblem> problems;
  std::string opening;
};
PracticeSetup read_practice_command(std::span<const std::string_view> arguments,
                                    const std::function<std::uint64_t()>& clock_seed);

// What `synthdiv practice --help` prints.
std::string practice_usage_text();

}  // namespace synthdiv::app
