/*
 * Cuts, searches and rewrites texts, turning positions that count from 1 into offsets from 0 and
 * back. Arguments that can be out of range go through one throwing check before the text is
 * touched, and the texts returned are new strings.
 */
#include "numtext/text_operations.h"

#include <cstddef>

#include "console/fatal_error.h"

namespace synthdiv::numtext {
namespace {

void require(bool argument_in_range, FailingPlace place) {
  if (!argument_in_range) throw FatalError{5, place};
}

}  // namespace

std::string first_characters(std::string_view text, int n) {
  // Has to come before the cast: -1 as std::size_t is the largest value, and substr would then
  // return the whole text.
  require(n >= 0, FailingPlace::kFirstCharacters);
  return std::string(text.substr(0, static_cast<std::size_t>(n)));
}

std::string rest_from_position(std::string_view text, int n) {
  require(n >= 1, FailingPlace::kRestFromPosition);
  const std::size_t from = static_cast<std::size_t>(n) - 1;
  // substr throws std::out_of_range for an offset beyond the end, so that case is answered here.
  return from < text.size() ? std::string(text.substr(from)) : std::string();
}

int position_of(int start, std::string_view text, std::string_view pattern) {
  require(start >= 1, FailingPlace::kPositionOf);
  const std::size_t from = static_cast<std::size_t>(start) - 1;
  // Without this, find would match an empty pattern at the very end, and position_of(4, "3/4", "")
  // would be 4 instead of 0.
  if (from >= text.size()) return 0;  // also the empty text
  const std::size_t found = text.find(pattern, from);
  return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}

std::string leading_blank_trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string replace_characters(std::string_view text, std::string_view from, std::string_view to) {
  require(from.size() == to.size(), FailingPlace::kReplaceCharacters);
  std::string result(text);
  for (char& c : result) {
    // Each character is looked up once, so a replacement is not replaced again; if `from` repeats
    // a character, its first place counts.
    if (const std::size_t at = from.find(c); at != std::string_view::npos) c = to[at];
  }
  return result;
}

}  // namespace synthdiv::numtext
