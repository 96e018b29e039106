#include "worksheet/text_sheet.h"

#include <algorithm>

#include "division/tableau_text.h"
#include "worksheet/printed_pages.h"
#include "worksheet/tableau_bands.h"

namespace synthdiv::worksheet {
namespace {

std::size_t columns_of(std::string_view text) {
  std::size_t columns = 0;
  for (char c : text) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return columns;
}

// The first `columns` columns of `text`, whole code points.
std::size_t bytes_for_columns(std::string_view text, std::size_t columns) {
  std::size_t i = 0;
  for (std::size_t seen = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && seen++ == columns) break;
  }
  return i;
}

std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

void append_wrapped(std::vector<std::string>& lines, std::string_view text, int indent = 2) {
  for (std::string& line : wrapped(text, kTextPageColumns, indent)) lines.push_back(std::move(line));
}

std::string problem_heading(const SheetProblem& problem) {
  if (problem.factoring()) return std::to_string(problem.number) + ". Factor " + problem.dividend + ".";
  return std::to_string(problem.number) + ". Divide " + problem.dividend + " by " + divisors_text(problem) + ".";
}

// Lines of cell bytes in the locale's glyphs.
void append_glyphs(std::vector<std::string>& part, const std::vector<std::string>& lines,
                   const console::GlyphTable& glyphs) {
  for (const std::string& line : lines) part.push_back(console::glyph_text(line, glyphs));
}

// The student's tableau, its columns as wide as the key's: the givens, and
// a line of "_" in every column where a product or value goes, with a row
// of room above each for the handwriting.
std::vector<std::string> tableau_to_fill(const SheetProblem& problem, std::size_t k) {
  const TableauToFill fill = problem.to_fill(k);
  return tableau_bands(lines_of(division::tableau_to_fill(fill.givens, fill.columns)), fill.columns,
                       kTextPageColumns);
}

std::vector<std::string> equation_to_fill(const SheetProblem& problem, const std::string& divisor) {
  std::vector<std::string> lines;
  append_wrapped(lines, problem.dividend + " =");
  const std::size_t answer_end = kTextPageColumns - 2;
  // A factoring's answer is the whole line, without a divisor's parentheses.
  std::string factored = divisor.empty() ? "" : divisor + "(";
  // A divisor too long to leave room for the answer on its line has one
  // of its own, the answer's line under it.
  constexpr std::size_t kLeastRoom = 20;
  if (factored.size() + kLeastRoom > answer_end) {
    append_wrapped(lines, factored, 0);
    factored.clear();
  }
  factored.append(answer_end - factored.size(), '_');
  lines.push_back(factored + (divisor.empty() ? "" : ")"));
  return lines;
}

// A polynomial to factor as one block: the heading and the candidates,
// then a part for each blank tableau, the givens' places lined as the
// products' are, and the line for the factored form with the last.
// The address of a problem in the page's practice view, under it; an
// address longer than a line goes on on the next.
void append_address(std::vector<std::string>& part, const std::string& address) {
  if (!address.empty()) append_wrapped(part, "Practice: " + address, 0);
}

void lay_out_factoring(PageLayout& pages, const SheetProblem& problem, const console::GlyphTable& glyphs,
                       const std::string& page) {
  pages.start_block();
  std::vector<std::string> part;
  append_wrapped(part, problem_heading(problem), 3);
  const std::string candidates = SheetProblem::candidates(problem.factored());
  if (!candidates.empty()) {
    part.emplace_back();
    append_wrapped(part, "Candidates p/q: " + candidates + ".", 3);
  }
  TableauToFill fill = problem.blank_tableau();
  fill.givens.root.assign(division::kCoefficientWidth, '_');
  for (std::string& given : fill.givens.coefficients) given.assign(division::kCoefficientWidth, '_');
  const std::vector<std::string> tableau = lines_of(division::tableau_to_fill(fill.givens, fill.columns));
  const std::size_t n = problem.tableaux_to_factor();
  for (std::size_t i = 0; i < n && !pages.failed(); ++i) {
    part.emplace_back();
    append_glyphs(part, tableau, glyphs);
    if (i + 1 == n) {
      part.emplace_back();
      for (std::string& line : equation_to_fill(problem, "")) part.push_back(std::move(line));
      if (!page.empty()) append_address(part, problem.factor_address(page));
    }
    pages.add_part(std::move(part));
    part.clear();
  }
  pages.end_block();
}

// A problem as one block, a part for each division, the heading with the
// first; each division is worked out as its part is laid out.
void lay_out_problem(PageLayout& pages, const SheetProblem& problem, const console::GlyphTable& glyphs,
                     const std::string& page) {
  if (problem.factoring()) return lay_out_factoring(pages, problem, glyphs, page);
  pages.start_block();
  for (std::size_t i = 0; i < problem.divisions() && !pages.failed(); ++i) {
    std::vector<std::string> part;
    if (i == 0) {
      append_wrapped(part, problem_heading(problem), 3);
    }
    part.emplace_back();
    append_glyphs(part, tableau_to_fill(problem, i), glyphs);
    part.emplace_back();
    for (std::string& line : equation_to_fill(problem, problem.divisor(i))) part.push_back(std::move(line));
    if (!page.empty()) append_address(part, problem.practice_address(page, i));
    pages.add_part(std::move(part));
  }
  pages.end_block();
}

// The answers to a problem as one block; `key_heading` goes before the
// first of them.
void lay_out_answers(PageLayout& pages, const SheetProblem& problem, bool steps, const console::GlyphTable& glyphs,
                     const division::RadicalSigns& signs, std::vector<std::string> key_heading) {
  pages.start_block(!key_heading.empty());
  if (problem.factoring()) {
    std::vector<std::string> part = std::move(key_heading);
    append_wrapped(part, problem_heading(problem), 3);
    part.emplace_back();
    const std::string key = SheetProblem::factoring_key(problem.factored(), problem.dividend, steps, glyphs, signs);
    for (const std::string& line : lines_of(key)) append_wrapped(part, line);
    pages.add_part(std::move(part));
    return pages.end_block();
  }
  for (std::size_t i = 0; i < problem.divisions() && !pages.failed(); ++i) {
    const division::DivisionForms division = problem.division(i, steps);
    std::vector<std::string> part = i == 0 ? std::move(key_heading) : std::vector<std::string>();
    if (i == 0) append_wrapped(part, problem_heading(problem), 3);
    part.emplace_back();
    // The title line is the same for every division; the key shows the rest.
    append_glyphs(part, key_lines(division.tableau, problem.coefficients.size(), kTextPageColumns), glyphs);
    // The steps follow the tableau after a blank line, as the divide command prints them.
    if (!division.steps.empty()) part.emplace_back();
    for (const std::string& line : lines_of(division.steps)) append_wrapped(part, line);
    pages.add_part(std::move(part));
  }
  pages.end_block();
}

std::string name_and_date_line() {
  return "Name: " + std::string(40, '_') + "   Date: " + std::string(20, '_');
}

}  // namespace

std::vector<std::string> wrapped(std::string_view line, int width, int indent) {
  const auto limit = static_cast<std::size_t>(width);
  if (columns_of(line) <= limit) return {std::string(line)};
  const auto margin = std::min(static_cast<std::size_t>(indent), limit - 1);
  std::vector<std::string> lines;
  std::string current;
  std::size_t used = 0;  // columns in `current`
  bool has_word = false;
  auto next_line = [&] {
    lines.push_back(std::move(current));
    current.assign(margin, ' ');
    used = margin;
    has_word = false;
  };
  while (!line.empty()) {
    std::size_t end = std::min(line.find(' '), line.size());
    // A sign stays with its term: "+ 5", never "+" at a line's end.
    if ((end == 1 && (line[0] == '+' || line[0] == '-')) && end < line.size()) {
      end = std::min(line.find(' ', end + 1), line.size());
    }
    // A divisor stays whole: "(x + 1.5)", never "(x" at a line's end.
    if (line.substr(0, end).ends_with("(x")) {
      const std::size_t close = line.find(')', end);
      if (close != std::string_view::npos) end = std::min(line.find(' ', close), line.size());
    }
    std::string_view word = line.substr(0, end);
    line.remove_prefix(std::min(end + 1, line.size()));
    std::size_t length = columns_of(word);
    if (has_word && used + 1 + length > limit) next_line();
    if (has_word) {
      current += ' ';
      ++used;
    }
    // A word longer than a line of its own: as much as fits, the rest on.
    while (used + length > limit) {
      const std::size_t fits = bytes_for_columns(word, limit - used);
      current += word.substr(0, fits);
      length -= columns_of(word.substr(0, fits));
      word.remove_prefix(fits);
      next_line();
    }
    current += word;
    used += length;
    has_word = true;
  }
  lines.push_back(std::move(current));
  return lines;
}

bool write_text_sheet(const Worksheet& sheet, const console::GlyphTable& glyphs, const division::RadicalSigns& signs,
                      const WriteText& write) {
  bool first_page = true;
  PageLayout pages(kTextPageLines, [&](const std::vector<std::string>& lines) {
    std::string page = first_page ? "" : "\f";
    first_page = false;
    for (const std::string& line : lines) page += line + '\n';
    return write(page);
  });
  std::vector<std::string> head;
  append_wrapped(head, sheet.title, 0);
  head.push_back(name_and_date_line());
  pages.start_block();
  pages.add_part(std::move(head));
  pages.end_block();
  const bool problems_written = each_problem(sheet, [&](const SheetProblem& problem) {
    lay_out_problem(pages, problem, glyphs, sheet.page);
    return !pages.failed();
  });
  if (!problems_written) return false;

  // The key's heading goes with its first problem, so it never stands
  // alone at the foot of a page.
  std::vector<std::string> key_heading = wrapped("Answers: " + sheet.title, kTextPageColumns, 0);
  key_heading.emplace_back();
  each_problem(sheet, [&](const SheetProblem& problem) {
    lay_out_answers(pages, problem, sheet.steps, glyphs, signs, std::move(key_heading));
    key_heading.clear();
    return !pages.failed();
  });
  return pages.finish();
}

}  // namespace synthdiv::worksheet
