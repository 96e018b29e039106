#include "worksheet/printed_pages.h"

namespace synthdiv::worksheet {
namespace {

std::size_t lines_in(const TextBlock& block) {
  std::size_t lines = 0;
  for (const auto& part : block.parts) lines += part.size();
  return lines;
}

class Pages {
 public:
  explicit Pages(std::size_t page_lines) : page_lines_(page_lines) {}

  bool page_empty() const { return pages_.empty() || pages_.back().empty(); }
  // Lines still free on the page, after the blank that would go before a
  // block placed now.
  std::size_t room() const {
    if (pages_.empty()) return page_lines_;
    const std::size_t used = pages_.back().size() + (page_empty() ? 0 : 1);
    return used >= page_lines_ ? 0 : page_lines_ - used;
  }
  void new_page() {
    if (pages_.empty() || !page_empty()) pages_.emplace_back();
  }
  void separate() {
    if (!page_empty()) pages_.back().emplace_back();
  }
  void add(const std::string& line) {
    if (pages_.empty() || pages_.back().size() >= page_lines_) pages_.emplace_back();
    pages_.back().push_back(line);
  }
  std::size_t free_lines() const { return pages_.empty() ? page_lines_ : page_lines_ - pages_.back().size(); }

  std::vector<std::vector<std::string>> take() {
    if (!pages_.empty() && pages_.back().empty()) pages_.pop_back();
    return std::move(pages_);
  }

 private:
  std::size_t page_lines_;
  std::vector<std::vector<std::string>> pages_;
};

}  // namespace

std::vector<std::vector<std::string>> lay_out_pages(const std::vector<TextBlock>& blocks, int page_lines) {
  const auto page = static_cast<std::size_t>(page_lines);
  Pages pages(page);
  for (const TextBlock& block : blocks) {
    const std::size_t length = lines_in(block);
    if (block.starts_page || length > pages.room()) pages.new_page();
    pages.separate();
    if (length <= pages.free_lines()) {
      for (const auto& part : block.parts) {
        for (const std::string& line : part) pages.add(line);
      }
      continue;
    }
    // Longer than a page: each part where it fits whole.
    for (const auto& part : block.parts) {
      if (part.size() > pages.free_lines() && part.size() <= page) pages.new_page();
      for (const std::string& line : part) pages.add(line);
    }
  }
  return pages.take();
}

}  // namespace synthdiv::worksheet
