#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace synthdiv::latency {

// One line of the report: a figure of synthdiv's beside its floor or
// baseline, their ratio, and the goal it is held against.
struct FigureRow {
  std::string measure;
  std::string synthdiv;
  std::string baseline;
  std::optional<double> ratio;
  std::string goal;
  std::optional<bool> met;  // none: reported only, no goal of its own
  std::string spread = "-";  // the ratio's lowest and highest over the rounds
};

void print_figures(const std::vector<FigureRow>& rows, std::FILE* out);

// Figures as the table shows them.
std::string microseconds_text(double us);
std::string milliseconds_text(double ms);
std::string kilobytes_text(long kb);
std::string bytes_text(std::size_t bytes);

}  // namespace synthdiv::latency
