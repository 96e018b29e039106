#pragma once

// For the tests of the problem file's readers: a file's lines from a text
// in memory, as the devices' line reader gives them.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "worksheet/problem_file.h"

namespace synthdiv::worksheet {

inline NextLine text_lines(std::string text, std::size_t longest_line = kLongestLine) {
  auto file = std::make_shared<std::pair<std::string, std::size_t>>(std::move(text), 0);
  return [file, longest_line]() -> FileLine {
    auto& [text, at] = *file;
    if (at >= text.size()) return {FileLine::Kind::kEnd, {}};
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line(text.data() + at, end - at);
    at = end + 1;
    if (line.size() > longest_line) return {FileLine::Kind::kTooLong, {}};
    return {FileLine::Kind::kLine, line};
  };
}

// A file that cannot be read, for the reason given.
inline NextLine failed_file(std::string reason) {
  auto why = std::make_shared<std::string>(std::move(reason));
  return [why] { return FileLine{FileLine::Kind::kFailed, *why}; };
}

}  // namespace synthdiv::worksheet
