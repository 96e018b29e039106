#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "app/command_words.h"

namespace synthdiv::app {

// synthdiv generate N [--seed S] [--degree D] [--roots K] [--range A..B]
//                     [--leading L | --leading A..B]
// N problems in the problem file's form, for `synthdiv sheet`. The first
// line is a comment holding the whole command with its seed, so the same
// problems can be made again; without --seed, `clock_seed` gives one.
// Every option is checked strictly; a mistake is one line naming the bad
// text, status 2, nothing on standard output. The lines go out through
// `write` one by one.
CommandResult run_generate_command(std::span<const std::string_view> arguments,
                                   const std::function<std::uint64_t()>& clock_seed, const WriteText& write);

// What `synthdiv generate --help` prints.
std::string generate_usage_text();

}  // namespace synthdiv::app
