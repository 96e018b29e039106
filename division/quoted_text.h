#pragma once

#include <string>
#include <string_view>

namespace synthdiv::division {

// A text from outside as a message quotes it: between `quote`s, and cut
// when it is long, so that a bad word of megabytes never makes a message of
// megabytes. The cut keeps whole UTF-8 characters and says so:
//   quoted("1,5x")          -> "\"1,5x\""
//   quoted(a 10 MB word)    -> "\"1111...1111...\" (cut from 10485760 bytes)"
//   quoted("--x", '\'')     -> "'--x'"
std::string quoted(std::string_view text, char quote = '"');

// How much of a text a message shows before it is cut.
inline constexpr std::size_t kMostQuoted = 60;

}  // namespace synthdiv::division
