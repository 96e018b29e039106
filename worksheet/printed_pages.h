#pragma once

#include <string>
#include <vector>

namespace synthdiv::worksheet {

// A piece of a printed text that belongs on one page: a problem of a
// worksheet. Its parts (a problem's divisions) are never split; only a
// block longer than a page is, between its parts, and only a part longer
// than a page is cut inside.
struct TextBlock {
  std::vector<std::vector<std::string>> parts;
  bool starts_page = false;  // the answer key begins on a page of its own
};

// The blocks laid out on pages of at most `page_lines` lines, in order,
// a blank line between two blocks on the same page (never at the top of a
// page). A block that does not fit in the rest of a page starts the next.
std::vector<std::vector<std::string>> lay_out_pages(const std::vector<TextBlock>& blocks, int page_lines);

}  // namespace synthdiv::worksheet
