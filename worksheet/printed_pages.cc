/*
 * Fills pages line by line and hands them to page_out_. Parts wait in held_ until end_block knows
 * the block's length, or until add_part sees it pass a page and places them at once. Each block
 * needs start_block, its parts and end_block in that order, and finish last, to give out the final
 * page.
 */
#include "worksheet/printed_pages.h"

namespace synthdiv::worksheet {

PageLayout::PageLayout(int page_lines, PageOut page_out)
    : page_lines_(static_cast<std::size_t>(page_lines)), page_out_(std::move(page_out)) {}

std::size_t PageLayout::room() const {
  if (!started_) return page_lines_;
  // The blank counts as used: with 20 of 60 lines filled, room gives 39 and free_lines 40.
  const std::size_t used = page_.size() + (page_.empty() ? 0 : 1);
  return used >= page_lines_ ? 0 : page_lines_ - used;
}

std::size_t PageLayout::free_lines() const { return started_ ? page_lines_ - page_.size() : page_lines_; }

void PageLayout::give_out() {
  // After a failed write page_out_ is not called again, and later pages are dropped.
  if (!failed_) failed_ = !page_out_(page_);
  page_.clear();
}

void PageLayout::new_page() {
  if (started_ && page_.empty()) return;
  if (started_) give_out();
  started_ = true;
}

void PageLayout::separate() {
  if (started_ && !page_.empty()) page_.emplace_back();
}

void PageLayout::add(std::string line) {
  if (!started_ || page_.size() >= page_lines_) {
    if (started_) give_out();
    started_ = true;
  }
  page_.push_back(std::move(line));
}

void PageLayout::place_split(std::vector<std::string>& part) {
  // With 10 of 60 lines free, a part of 15 moves to a new page, while one of 70 starts here and
  // add cuts it after 10.
  if (part.size() > free_lines() && part.size() <= page_lines_) new_page();
  for (std::string& line : part) add(std::move(line));
}

void PageLayout::start_block(bool starts_page) {
  starts_page_ = starts_page;
  split_ = false;
  held_.clear();
  held_lines_ = 0;
}

void PageLayout::add_part(std::vector<std::string> part) {
  if (split_) {
    place_split(part);
    return;
  }
  held_lines_ += part.size();
  held_.push_back(std::move(part));
  if (held_lines_ <= page_lines_) return;
  // Longer than a page: it never fits the rest of one, so it starts the
  // next, and each part goes where it fits whole.
  split_ = true;
  new_page();
  separate();
  for (std::vector<std::string>& held : held_) place_split(held);
  held_.clear();
}

void PageLayout::end_block() {
  // add_part has already placed these parts.
  if (split_) return;
  if (starts_page_ || held_lines_ > room()) new_page();
  separate();
  if (held_lines_ <= free_lines()) {
    for (std::vector<std::string>& part : held_) {
      for (std::string& line : part) add(std::move(line));
    }
  } else {
    for (std::vector<std::string>& part : held_) place_split(part);
  }
  held_.clear();
  held_lines_ = 0;
}

bool PageLayout::finish() {
  if (started_ && !page_.empty()) give_out();
  return !failed_;
}

}  // namespace synthdiv::worksheet
