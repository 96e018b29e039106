#include "division/tableau_text.h"

#include <algorithm>

#include "division/equation_layout.h"
#include "division/screen_map.h"

namespace synthdiv::division {
namespace {

std::string right_aligned(const std::string& text, std::size_t width) {
  return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

void trim_end(std::string& line) {
  while (line.ends_with(' ')) line.pop_back();
}

// One row of numbers, each right-aligned in its column with one blank after.
std::string number_row(const std::vector<TermNumber>& numbers, const std::vector<std::size_t>& widths) {
  std::string row;
  for (std::size_t k = 0; k < numbers.size(); ++k) row += right_aligned(number_text(numbers[k]), widths[k]) + " ";
  return row;
}

// The equation rows, as the screen flows them, from row 1.
std::vector<std::string> equation_lines(const DivisionTexts& division) {
  EquationTexts equation;
  equation.divisor = division.divisor;
  const int count = division.count();
  for (int k = 0; k < count; ++k) {
    const TermNumber& a = division.coefficients[static_cast<std::size_t>(k)];
    if (!a.zero) equation.dividend_terms.push_back(term_text(k, count - 1 - k, a, division.divisor));
  }
  std::vector<TermNumber> factored = division.quotient();
  factored.push_back(division.values.back());
  for (int k = 0; k < count; ++k) {
    const TermNumber& s = factored[static_cast<std::size_t>(k)];
    if (!s.zero) equation.factored_terms.push_back(term_text(k, count - 2 - k, s, division.divisor));
  }
  std::vector<std::string> lines;
  lay_out_equation(equation, 0, [&lines](int row, int column, const std::string& text) {
    if (static_cast<int>(lines.size()) <= row) lines.resize(static_cast<std::size_t>(row) + 1);
    std::string& line = lines[static_cast<std::size_t>(row)];
    line.resize(std::max(line.size(), static_cast<std::size_t>(column - 1)), ' ');
    line += text;
  });
  return lines;
}

}  // namespace

std::string tableau_text(const DivisionTexts& division) {
  const std::size_t count = division.coefficients.size();
  std::vector<std::size_t> widths(count, static_cast<std::size_t>(kCoefficientWidth));
  const auto widen = [&widths](const std::vector<TermNumber>& numbers) {
    for (std::size_t k = 0; k < numbers.size(); ++k) widths[k] = std::max(widths[k], number_text(numbers[k]).size());
  };
  widen(division.coefficients);
  widen(division.products);
  widen(division.values);
  widen(division.scaled);
  const std::string scale = division.scale ? "/ " + number_text(*division.scale) : "";
  const std::size_t root_width =
      std::max({static_cast<std::size_t>(kRootWidth), number_text(division.root).size(), scale.size()});
  const std::string margin(root_width, ' ');

  std::vector<std::string> lines;
  lines.emplace_back(kTitle);
  lines.push_back(right_aligned(number_text(division.root), root_width) + std::string(kBar) +
                  number_row(division.coefficients, widths));
  lines.push_back(margin + std::string(kBar) + number_row(division.products, widths));
  std::string rule = margin + std::string(kCorner);
  for (std::size_t width : widths) rule.append(width + 1, kRuleGlyph);
  lines.push_back(rule);
  lines.push_back(margin + " " + number_row(division.values, widths));
  if (division.scale) lines.push_back(right_aligned(scale, root_width) + " " + number_row(division.scaled, widths));
  lines.emplace_back();
  for (std::string& line : equation_lines(division)) lines.push_back(std::move(line));

  std::string text;
  for (std::string& line : lines) {
    trim_end(line);
    text += line + "\n";
  }
  return text;
}

}  // namespace synthdiv::division
