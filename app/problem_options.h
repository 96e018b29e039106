#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/command_words.h"
#include "worksheet/problem_generator.h"

namespace synthdiv::app {

// The options that say which problems to make to order, read alike by every
// command that makes them (generate, practice): --seed, --degree, --roots,
// --range and --leading.
inline constexpr KnownOption kProblemOptions[] = {
    {"--seed", true}, {"--degree", true}, {"--roots", true}, {"--range", true}, {"--leading", true}};

// A whole number in decimal, an optional sign and digits only, from `low`
// to `high`; nothing otherwise.
std::optional<std::int64_t> whole_number(std::string_view text, std::int64_t low, std::int64_t high);

// The problem options among `read`'s into `settings`, and the seed when one
// is given; the line that refuses one, or nothing. Other options are the
// command's own and left alone.
std::optional<std::string> read_problem_options(const CommandWords& read, worksheet::GeneratorSettings& settings,
                                                std::optional<std::uint64_t>& seed);

// The options that give the same problems again, every setting spelled out:
// "--seed 7 --degree 3 --roots 1 --range -5..5 --leading 1".
std::string problem_options_text(const worksheet::GeneratorSettings& settings);

}  // namespace synthdiv::app
