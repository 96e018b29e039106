#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace synthdiv::worksheet {

// Printed text laid out on pages of at most `page_lines` lines as it is
// made, each page given out once it is full, so that no more than a page
// is ever held.
//
// The text comes in blocks that belong on one page (a problem of a
// worksheet), each given part by part (a problem's divisions). A block
// that does not fit in the rest of a page starts the next; a blank line
// stands between two blocks on the same page (never at the top of a
// page). Parts are never split: only a block longer than a page is, between
// its parts, and only a part longer than a page is cut inside.
class PageLayout {
 public:
  // `page_out` takes each page's lines, in order; false (a failed write)
  // stops the layout.
  using PageOut = std::function<bool(const std::vector<std::string>& lines)>;
  PageLayout(int page_lines, PageOut page_out);

  // `starts_page`: the block begins on a page of its own (the answer key).
  void start_block(bool starts_page = false);
  void add_part(std::vector<std::string> part);
  void end_block();
  // Gives out the last page; whether every page went out.
  bool finish();
  bool failed() const { return failed_; }

 private:
  // Lines still free on the page, after the blank that would go before a
  // block placed now.
  std::size_t room() const;
  std::size_t free_lines() const;
  void new_page();
  void separate();
  void add(std::string line);
  void give_out();
  // A part of a block longer than a page: where it fits whole.
  void place_split(std::vector<std::string>& part);

  std::size_t page_lines_;
  PageOut page_out_;
  bool started_ = false;  // whether a page was begun
  std::vector<std::string> page_;
  bool failed_ = false;
  // The block in hand while it may still fit on a page: its length decides
  // where it goes, and no block that fits is longer than a page.
  bool starts_page_ = false;
  bool split_ = false;
  std::vector<std::vector<std::string>> held_;
  std::size_t held_lines_ = 0;
};

}  // namespace synthdiv::worksheet
