/*
 * Writes a division as text rows whose columns widen to fit their numbers, reads such columns back
 * from finished text, and writes a form with blanks to fill in. The form's columns come from the
 * key: tableau_columns measures the key's text, columns_to_fill widens the result for the givens,
 * and tableau_to_fill writes with it. Full text and form share the same row and rule helpers, so
 * both line up alike. Widths are byte counts, which works because a glyph is one byte in code page
 * 437.
 */
#include "division/tableau_text.h"

#include <algorithm>

#include "division/equation_layout.h"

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
  // A text wider than its column is appended whole; without the test the unsigned subtraction
  // would wrap to a huge count.
  if (width > text.size()) line.append(width - text.size(), ' ');
  line += text;
}

// One row of numbers, each right-aligned in its column with one blank
// between, after `lead`.
std::string number_row(std::string lead, const std::vector<std::string>& texts, const std::vector<std::size_t>& widths) {
  // The texts set the number of columns, so a row may stop short of widths, as the one divided by
  // a does; widths needs an entry for each text.
  for (std::size_t k = 0; k < texts.size(); ++k) {
    append_right_aligned(lead, texts[k], widths[k]);
    if (k + 1 < texts.size()) lead += ' ';
  }
  while (lead.ends_with(' ')) lead.pop_back();
  return lead;
}

// The rule under the products, each column's segment with the blank after it.
std::string rule_row(const std::string& margin, const std::vector<std::size_t>& widths) {
  std::string row = margin + std::string(kCorner);
  // Four columns of width 7 give 4 x 8 = 32 glyphs, so the rule also passes under the blank after
  // the last column.
  for (std::size_t width : widths) row.append(width + 1, kRuleGlyph);
  return row;
}

// What leads the row of the quotient divided by a: "/ 2".
std::string scale_label(std::string_view a) { return "/ " + std::string(a); }

// The equation rows, as the screen flows them, from row 1.
std::vector<std::string> equation_lines(const DivisionTexts& division) {
  EquationTexts equation;
  equation.divisor = division.divisor;
  const int count = division.count();
  for (int k = 0; k < count; ++k) {
    const TermNumber& a = division.coefficients[static_cast<std::size_t>(k)];
    // A zero term is left out but the others keep their own k: coefficients 0, 3, 2 begin with "+
    // 3x", sign included.
    if (!a.zero) equation.dividend_terms.push_back(term_text(k, count - 1 - k, a, division.divisor));
  }
  std::vector<TermNumber> factored = division.quotient();
  // The remainder goes last, where the power count - 2 - k reaches -1 and the term is written over
  // the divisor. With four coefficients the powers run 2, 1, 0, -1. There must be at least one
  // value.
  factored.push_back(division.values.back());
  for (int k = 0; k < count; ++k) {
    const TermNumber& s = factored[static_cast<std::size_t>(k)];
    if (!s.zero) equation.factored_terms.push_back(term_text(k, count - 2 - k, s, division.divisor));
  }
  std::vector<std::string> lines;
  // Rows count from 0 here but columns from 1, hence column - 1. A line is padded up to the column
  // and never shortened, so pieces already placed on it stay.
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
  // Scaled may be shorter than the others, or empty, but no row may be longer than the
  // coefficients, whose count sizes widths.
  for (const std::vector<std::string>* row : {&coefficients, &products, &values, &scaled}) {
    for (std::size_t k = 0; k < row->size(); ++k) widths[k] = std::max(widths[k], (*row)[k].size());
  }
  const std::string root = number_text(division.root);
  const std::string scale = division.scale ? scale_label(number_text(*division.scale)) : "";
  // The scale label stands in the root's field one row lower, so it counts too; otherwise a long
  // one would push its numbers out of their columns.
  const std::size_t root_width = std::max({static_cast<std::size_t>(kRootWidth), root.size(), scale.size()});
  const std::string margin(root_width, ' ');

  std::string text(kTitle);
  text += '\n';
  std::string lead;
  append_right_aligned(lead, root, root_width);
  text += number_row(lead + std::string(kBar), coefficients, widths) + '\n';
  text += number_row(margin + std::string(kBar), products, widths) + '\n';
  text += rule_row(margin, widths) + '\n';
  // A blank takes the place of the bar, which ends at the rule, and keeps the values under their
  // columns.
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

TableauColumns tableau_columns(std::string_view tableau, std::size_t count) {
  std::vector<std::string_view> rows;
  for (std::size_t at = 0; at < tableau.size();) {
    // With no line feed left, find gives npos and min turns it into the end of the text, so an
    // unended last line still counts as a row.
    const std::size_t end = std::min(tableau.find('\n', at), tableau.size());
    rows.push_back(tableau.substr(at, end - at));
    at = end + 1;
  }
  TableauColumns columns;
  columns.widths.assign(count, static_cast<std::size_t>(kCoefficientWidth));
  // Text with too few rows, or with no bar on its second, yields the default root field and count
  // columns of the screen's width.
  if (rows.size() < 4) return columns;
  const std::string_view given = rows[1];
  const std::size_t bar = given.find(kBar);
  if (bar == std::string_view::npos) return columns;
  columns.root = bar;
  // The rule runs under every column and the blank after it: as long as
  // the screen's, every column is a field of the screen's.
  const std::string_view rule = rows[3];
  // For a root field of 8 and four columns that length is 8 + 1 + 32 = 41.
  if (rule.size() == bar + kCorner.size() + count * static_cast<std::size_t>(kColumnPitch)) return columns;
  columns.widths.clear();
  // A column is its leading blanks plus its number, and ++at steps over the blank between two.
  // After the bar, six blanks and "1" give 7; eight more blanks and "0", past the separator, give
  // 9. If the row runs out of numbers, the remaining columns get the minimum width, so the loop
  // still ends.
  for (std::size_t at = bar + kBar.size(); columns.widths.size() < count; ++at) {
    const std::size_t start = at;
    while (at < given.size() && given[at] == ' ') ++at;
    while (at < given.size() && given[at] != ' ') ++at;
    columns.widths.push_back(std::max(at - start, static_cast<std::size_t>(kCoefficientWidth)));
  }
  return columns;
}

TableauColumns columns_to_fill(const TableauGivens& givens, const TableauColumns& key) {
  TableauColumns columns;
  columns.root = std::max(key.root, givens.root.size());
  // The whole label counts, slash and blank included: "/ -1000000" takes 10 columns and widens a
  // field of 8.
  if (!givens.scale.empty()) columns.root = std::max(columns.root, scale_label(givens.scale).size());
  for (std::size_t k = 0; k < givens.coefficients.size(); ++k) {
    // A coefficient the key has no column for counts as 0 there. Key widths 7, 7, 7, 8 with
    // "0.0000001" given second become 7, 9, 7, 8.
    const std::size_t widest = k < key.widths.size() ? key.widths[k] : 0;
    columns.widths.push_back(
        std::max({static_cast<std::size_t>(kCoefficientWidth), widest, givens.coefficients[k].size()}));
  }
  return columns;
}

std::string tableau_to_fill(const TableauGivens& givens, const TableauColumns& columns) {
  std::vector<std::string> blanks;
  // These fill their columns exactly, so number_row adds no padding, just the blank between two.
  // The columns need a width for each given coefficient, as columns_to_fill provides.
  for (std::size_t width : columns.widths) blanks.emplace_back(width, '_');
  const std::string margin(columns.root, ' ');
  std::string lead;
  append_right_aligned(lead, givens.root, columns.root);
  std::string text = number_row(lead + std::string(kBar), givens.coefficients, columns.widths) + '\n';
  text += margin + std::string(kBar) + '\n';
  text += number_row(margin + std::string(kBar), blanks, columns.widths) + '\n';
  text += rule_row(margin, columns.widths) + "\n\n";
  text += number_row(margin + " ", blanks, columns.widths) + '\n';
  if (!givens.scale.empty()) {
    // The quotient has a coefficient fewer than the dividend.
    if (!blanks.empty()) blanks.pop_back();
    // The lead still holds the root's field, and appending to it would put the label after the
    // root.
    lead.clear();
    append_right_aligned(lead, scale_label(givens.scale), columns.root);
    text += "\n" + number_row(lead + " ", blanks, columns.widths) + '\n';
  }
  return text;
}

}  // namespace synthdiv::division
