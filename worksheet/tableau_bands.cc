#include "worksheet/tableau_bands.h"

#include <algorithm>
#include <utility>

#include "division/screen_map.h"
#include "worksheet/text_sheet.h"

namespace synthdiv::worksheet {
namespace {

using Band = std::pair<std::size_t, std::size_t>;  // the bytes [first, second) of each row

// The columns' bands after `lead` bytes, each at most `room` wide; every
// column takes the blank after it, under which the rule goes on.
std::vector<Band> bands_of(const division::TableauColumns& columns, std::size_t lead, std::size_t room,
                           std::size_t longest) {
  std::vector<Band> bands;
  std::size_t start = lead;
  std::size_t end = lead;
  for (std::size_t width : columns.widths) {
    const std::size_t span = width + 1;
    if (end > start && end + span - start > room) {
      bands.emplace_back(start, end);
      start = end;
    }
    end += span;
    for (; end - start > room; start += room) bands.emplace_back(start, start + room);
  }
  end = std::max(end, longest);
  for (; end - start > room; start += room) bands.emplace_back(start, start + room);
  if (end > start) bands.emplace_back(start, end);
  return bands;
}

std::string without_trailing_blanks(std::string line) {
  while (line.ends_with(' ')) line.pop_back();
  return line;
}

}  // namespace

std::vector<std::string> tableau_bands(const std::vector<std::string>& rows, const division::TableauColumns& columns,
                                       std::size_t width) {
  std::size_t longest = 0;
  for (const std::string& row : rows) longest = std::max(longest, row.size());
  if (longest <= width) return rows;
  // A root too wide to stand before a column of its own goes in the bands
  // like the rest, every row cut as it comes.
  const bool lead_fits = columns.root + 1 + division::kColumnPitch <= width;
  const std::size_t lead = lead_fits ? columns.root + 1 : 0;
  std::vector<std::string> lines;
  for (const Band& band : bands_of(lead_fits ? columns : division::TableauColumns{}, lead, width - lead, longest)) {
    if (!lines.empty()) lines.emplace_back();
    for (const std::string& row : rows) {
      std::string line = row.substr(0, std::min(lead, row.size()));
      if (band.first < row.size()) line += row.substr(band.first, band.second - band.first);
      lines.push_back(without_trailing_blanks(std::move(line)));
    }
  }
  return lines;
}

std::vector<std::string> key_lines(std::string_view tableau, std::size_t count, std::size_t width) {
  const std::size_t title_end = tableau.find('\n');
  std::string_view text = title_end == std::string_view::npos ? "" : tableau.substr(title_end + 1);
  std::vector<std::string> rows;
  // The tableau's rows end at its first blank line; the equation follows.
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (line.empty()) break;
    rows.emplace_back(line);
  }
  std::vector<std::string> lines = tableau_bands(rows, division::tableau_columns(tableau, count), width);
  if (!text.empty()) lines.emplace_back();
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    for (std::string& line : wrapped(text.substr(0, end), static_cast<int>(width), 0)) lines.push_back(std::move(line));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

}  // namespace synthdiv::worksheet
