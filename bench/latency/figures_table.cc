/*
 * Turns report rows into an aligned text table and formats the figures that go into them. Every
 * row is first reduced to strings, then the widest string of each column is found, and only then
 * is anything printed, because a late row can still widen a column.
 */
#include "figures_table.h"

#include <algorithm>
#include <array>

namespace synthdiv::latency {
namespace {

// Text longer than 63 characters is cut to fit the buffer.
std::string printed(const char* format, double value) {
  std::array<char, 64> text{};
  std::snprintf(text.data(), text.size(), format, value);
  return text.data();
}

}  // namespace

std::string microseconds_text(double us) { return printed("%.0f us", us); }
std::string milliseconds_text(double ms) { return printed("%.2f ms", ms); }
std::string kilobytes_text(long kb) { return printed("%.2f MiB", static_cast<double>(kb) / 1024.0); }
std::string bytes_text(std::size_t bytes) { return std::to_string(bytes) + " B"; }

void print_figures(const std::vector<FigureRow>& rows, std::FILE* out) {
  constexpr std::size_t kCells = 7;
  std::vector<std::array<std::string, kCells>> cells;
  cells.push_back({"measure", "synthdiv", "floor/baseline", "ratio", "spread", "goal", "met"});
  for (const FigureRow& row : rows) {
    // Both optionals are tested before they are read. An empty met prints "-", which keeps a
    // figure without a goal apart from one that missed it.
    cells.push_back({row.measure, row.synthdiv, row.baseline, row.ratio ? printed("%.2f", *row.ratio) : "-", row.spread,
                     row.goal, row.met ? (*row.met ? "yes" : "NO") : "-"});
  }
  // The header line is among the cells, so a column is at least as wide as its title.
  std::array<std::size_t, kCells> width{};
  for (const auto& line : cells) {
    for (std::size_t i = 0; i < line.size(); ++i) width[i] = std::max(width[i], line[i].size());
  }
  for (const auto& line : cells) {
    // Text columns to the left, figures to the right.
    std::fprintf(out, "%-*s  %*s  %*s  %*s  %*s  %-*s  %s\n", static_cast<int>(width[0]), line[0].c_str(),
                 static_cast<int>(width[1]), line[1].c_str(), static_cast<int>(width[2]), line[2].c_str(),
                 static_cast<int>(width[3]), line[3].c_str(), static_cast<int>(width[4]), line[4].c_str(),
                 static_cast<int>(width[5]), line[5].c_str(), line[6].c_str());
  }
}

}  // namespace synthdiv::latency
