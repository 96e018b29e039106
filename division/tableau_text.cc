#include "division/tableau_text.h"

#include <algorithm>

#include "division/equation_layout.h"
#include "division/screen_map.h"

namespace synthdiv::division {
namespace {

// The texts of a row of numbers, each written once.
std::vector<std::string> texts_of(const std::vector<TermNumber>& numbers) {
  std::vector<std::string> texts;
  texts.reserve(numbers.size());
  for (const TermNumber& number : numbers) texts.push_back(number_text(number));
  return texts;
}

void append_right_aligned(std::string& line, std::string_view text, std::size_t width) {
  if (width > text.size()) line.append(width - text.size(), ' ');
  line += text;
}

// One row of numbers, each right-aligned in its column with one blank
// between, after `lead`.
std::string number_row(std::string lead, const std::vector<std::string>& texts, const std::vector<std::size_t>& widths) {
  for (std::size_t k = 0; k < texts.size(); ++k) {
    append_right_aligned(lead, texts[k], widths[k]);
    if (k + 1 < texts.size()) lead += ' ';
  }
  while (lead.ends_with(' ')) lead.pop_back();
  return lead;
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
  const std::vector<std::string> coefficients = texts_of(division.coefficients);
  const std::vector<std::string> products = texts_of(division.products);
  const std::vector<std::string> values = texts_of(division.values);
  const std::vector<std::string> scaled = texts_of(division.scaled);
  std::vector<std::size_t> widths(coefficients.size(), static_cast<std::size_t>(kCoefficientWidth));
  for (const std::vector<std::string>* row : {&coefficients, &products, &values, &scaled}) {
    for (std::size_t k = 0; k < row->size(); ++k) widths[k] = std::max(widths[k], (*row)[k].size());
  }
  const std::string root = number_text(division.root);
  const std::string scale = division.scale ? "/ " + number_text(*division.scale) : "";
  const std::size_t root_width = std::max({static_cast<std::size_t>(kRootWidth), root.size(), scale.size()});
  const std::string margin(root_width, ' ');

  std::string text(kTitle);
  text += '\n';
  std::string lead;
  append_right_aligned(lead, root, root_width);
  text += number_row(lead + std::string(kBar), coefficients, widths) + '\n';
  text += number_row(margin + std::string(kBar), products, widths) + '\n';
  text += margin + std::string(kCorner);
  for (std::size_t width : widths) text.append(width + 1, kRuleGlyph);
  text += '\n';
  text += number_row(margin + " ", values, widths) + '\n';
  if (division.scale) {
    lead.clear();
    append_right_aligned(lead, scale, root_width);
    text += number_row(lead + " ", scaled, widths) + '\n';
  }
  text += '\n';
  for (std::string& line : equation_lines(division)) text += line + '\n';
  return text;
}

}  // namespace synthdiv::division
