#include "worksheet/html_sheet.h"

#include <algorithm>

#include "division/screen_map.h"
#include "division/tableau_text.h"
#include "worksheet/tableau_bands.h"

namespace synthdiv::worksheet {
namespace {

constexpr std::string_view kMinus = "\u2212";
// What half the page's width and the whole of it hold of a tableau at the
// key's type size; the key's tableaux go on in bands of their columns past
// the whole width.
constexpr std::size_t kHalfPageColumns = 46;
constexpr std::size_t kFullPageColumns = 99;
// What the whole width holds of a problem's tableau at its type size, in
// characters, a cell's padding counted as one more, and what a cell takes
// at the least (its 14 mm).
constexpr std::size_t kFullPageCharacters = 77;
constexpr std::size_t kLeastCellCharacters = 6;

// Sizes in millimetres, so that the page prints the same on every
// printer: A4 is 210 x 297 and Letter 215.9 x 279.4, so a 180 x 250 area
// inside the margins fits both. A problem, at most nine tableau columns of
// 14 mm, is never wider than that; two of degree 4 or less share a line,
// as do two answers whose screens are at most 46 columns wide. Side by
// side, each takes half the line and keeps a gap on its right; the markup
// holds no blank between them, which would take room of its own.
// The equation to complete stands on two lines as on the screen, so it is
// no wider than its tableau.
constexpr std::string_view kStyle = R"(
@page { margin: 14mm 15mm; }
* { box-sizing: border-box; }
html { font-family: "DejaVu Serif", "Liberation Serif", Georgia, serif; font-size: 11pt; color: #000; background: #fff; }
body { margin: 0 auto; max-width: 180mm; }
@media screen { body { padding: 12mm 0; } }
h1 { font-size: 16pt; margin: 0 0 4mm; }
.who { display: flex; gap: 10mm; margin: 0 0 7mm; }
.who .field { display: flex; flex: 2; align-items: baseline; gap: 2mm; }
.who .field + .field { flex: 1; }
.who .line { flex: 1; border-bottom: 0.3mm solid #000; height: 6mm; }
.problem, .key { display: inline-block; vertical-align: top; width: 100%; margin: 0 0 5mm; break-inside: avoid; page-break-inside: avoid; }
.half { width: 50%; padding-right: 6mm; }
.long { display: block; }
.division { break-inside: avoid; page-break-inside: avoid; }
.division + .division { margin-top: 5mm; }
.narrow .division { display: inline-block; vertical-align: top; width: 50%; padding-right: 6mm; margin: 0 0 5mm; }
h2 { font-size: 11pt; font-weight: normal; margin: 0 0 2.5mm; }
h2 .number { font-weight: bold; margin-right: 1.5mm; }
table.tableau, pre { font-family: "DejaVu Sans Mono", "Liberation Mono", monospace; }
table.tableau { border-collapse: collapse; font-size: 11pt; }
table.tableau td { min-width: 14mm; height: 8.5mm; padding: 0 1mm; text-align: right; vertical-align: middle; white-space: nowrap; }
table.tableau td.root { min-width: 13mm; border-right: 0.4mm solid #000; }
table.tableau tr.values td { border-top: 0.4mm solid #000; }
table.tableau tr.values td.root { border: none; }
.box { display: block; width: 12mm; height: 7mm; margin-left: auto; border: 0.25mm solid #777; border-radius: 1mm; }
.equation { margin: 2mm 0 0; line-height: 1.5; }
.equation .factored { display: flex; align-items: baseline; white-space: nowrap; }
.answer { flex: 1; min-width: 35mm; height: 6mm; border-bottom: 0.3mm solid #000; }
.answers { break-before: page; page-break-before: always; }
pre { font-size: 8.5pt; line-height: 1.25; margin: 0; }
.steps { font-size: 9.5pt; line-height: 1.35; margin: 2mm 0 0; padding: 0; list-style: none; }
.steps li { padding-left: 4mm; text-indent: -4mm; }
)";

// The length of the well-formed UTF-8 character `text` starts with, 0 for
// none: no overlong form, no surrogate, nothing past U+10FFFF.
std::size_t utf8_character_length(std::string_view text) {
  const auto at = [&](std::size_t i) { return i < text.size() ? unsigned{static_cast<unsigned char>(text[i])} : 0u; };
  const unsigned lead = at(0);
  std::size_t length = 0;
  unsigned low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (at(1) < low || at(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (at(i) < 0x80 || at(i) > 0xBF) return 0;
  }
  return length;
}

std::string element(std::string_view tag, std::string_view attributes, std::string_view content) {
  std::string out = "<" + std::string(tag);
  if (!attributes.empty()) out += " " + std::string(attributes);
  return out + ">" + std::string(content) + "</" + std::string(tag) + ">";
}

std::string number_html(std::string_view text) {
  if (text.starts_with('-')) return std::string(kMinus) + html_escaped(text.substr(1));
  return html_escaped(text);
}

// The attributes of an element: its class, and an inline style for what
// the style sheet leaves to the few problems that need it, so that the
// style sheet is the same on every page.
std::string attributes(std::string_view class_name, std::string_view style) {
  std::string out;
  if (!class_name.empty()) out = "class=\"" + std::string(class_name) + "\"";
  if (!style.empty()) out += (out.empty() ? "" : " ") + ("style=\"" + std::string(style) + "\"");
  return out;
}

// A number longer than a line holds breaks where it must.
constexpr std::string_view kBreakAnywhere = "overflow-wrap: anywhere";

// Whether a text holds a word longer than a line of the page holds.
bool has_long_word(std::string_view text) {
  std::size_t run = 0;
  for (char c : text) {
    run = c == ' ' ? 0 : run + 1;
    if (run > kFullPageCharacters) return true;
  }
  return false;
}

bool has_long_words(const SheetProblem& problem) {
  bool long_words = has_long_word(problem.dividend);
  for (std::size_t i = 0; i < problem.divisions() && !long_words; ++i) long_words = has_long_word(problem.divisor(i));
  return long_words;
}

std::string heading(const SheetProblem& problem) {
  if (problem.factoring()) {
    return element("h2", "",
                   element("span", "class=\"number\"", std::to_string(problem.number) + ".") + "Factor " +
                       element("span", "class=\"polynomial\"", polynomial_html(problem.dividend)) + ".");
  }
  std::string divisors;
  const std::size_t n = problem.divisions();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) divisors += i + 1 == n ? " and " : ", ";
    divisors += polynomial_html(problem.divisor(i));
  }
  return element("h2", "",
                 element("span", "class=\"number\"", std::to_string(problem.number) + ".") + "Divide " +
                     element("span", "class=\"polynomial\"", polynomial_html(problem.dividend)) + " by " +
                     divisors + ".");
}

std::string scale_html(const std::string& a) { return "/ " + number_html(a); }

// The tableau is wider than the page when its cells are, each at least
// its least width and a character of padding more than its text.
bool wider_than_page(const TableauToFill& fill) {
  const auto cell = [](std::size_t characters) { return std::max(characters + 1, kLeastCellCharacters); };
  const division::TableauGivens& givens = fill.givens;
  std::size_t characters = cell(givens.root.size() + (givens.scale.empty() ? 0 : 2 + givens.scale.size()));
  for (std::size_t width : fill.columns.widths) characters += cell(width);
  return characters > kFullPageCharacters;
}

// The student's tableau: the givens written, a box for each product and
// value, the bar and the rule where the key draws them. A column wider
// than the screen's field widens its boxes by a character of the table's
// type for each character more; a tableau wider than the page takes the
// page's width in columns of equal width, each number breaking where it
// must.
std::string tableau_to_fill(const TableauToFill& fill, std::string_view label_text) {
  const bool wide = wider_than_page(fill);
  const std::string cell_style = wide ? "white-space: normal; " + std::string(kBreakAnywhere) : "";
  const auto box = [&](std::size_t width) {
    std::string style;
    if (wide) {
      style = "width: 100%";
    } else if (width > static_cast<std::size_t>(division::kCoefficientWidth)) {
      style = "width: calc(12mm + " + std::to_string(width - division::kCoefficientWidth) + "ch)";
    }
    return element("span", attributes("box", style), "");
  };
  const division::TableauGivens& givens = fill.givens;
  // A blank tableau has a box for each given too.
  const auto given_html = [&](const std::string& number, std::size_t width) {
    return number.empty() ? box(width) : number_html(number);
  };
  std::string given =
      element("td", attributes("root", cell_style), given_html(givens.root, division::kCoefficientWidth));
  std::string boxes = element("td", "class=\"root\"", "");
  std::string scaled;
  for (std::size_t k = 0; k < givens.coefficients.size(); ++k) {
    given += element("td", attributes("", cell_style), given_html(givens.coefficients[k], fill.columns.widths[k]));
    boxes += element("td", "", box(fill.columns.widths[k]));
    // The quotient has a coefficient fewer than the dividend.
    scaled += element("td", "", k + 1 < givens.coefficients.size() ? box(fill.columns.widths[k]) : "");
  }
  std::string label(label_text);
  std::string rows = element("tr", "class=\"given\"", given) + element("tr", "class=\"products\"", boxes) +
                     element("tr", "class=\"values\"", boxes);
  if (!givens.scale.empty()) {
    label += ", and for the quotient's coefficients, the values divided by " + html_escaped(givens.scale);
    // The bar stops at the values, as in the key.
    rows += element("tr", "class=\"scaled\"",
                    element("td", attributes("root", "border: none" + (wide ? "; " + cell_style : "")),
                            scale_html(givens.scale)) +
                        scaled);
  }
  const std::string table_style = wide ? "table-layout: fixed; width: 100%" : "";
  return element("table", attributes("tableau", table_style) + " aria-label=\"" + label + "\"", rows);
}

bool short_text(std::size_t size) { return size <= static_cast<std::size_t>(division::kCoefficientWidth); }

// Up to three divisions stay together like one; more may go on over a
// page, between two of them. Half the page width holds a root and five
// columns as wide as the screen's fields: such problems stand two side by
// side, and so do the divisions of a long one. Each division is worked out
// for the width of its columns before any is written.
const char* problem_kind(const SheetProblem& problem) {
  bool narrow = problem.coefficients.size() <= 5;
  for (std::size_t i = 0; i < problem.divisions() && narrow; ++i) {
    const TableauToFill fill = problem.to_fill(i);
    narrow = short_text(fill.givens.root.size()) &&
             (fill.givens.scale.empty() || short_text(2 + fill.givens.scale.size())) &&
             std::all_of(fill.columns.widths.begin(), fill.columns.widths.end(), short_text);
  }
  if (problem.divisions() > 3) return narrow ? "problem long narrow" : "problem long";
  return narrow ? "problem half" : "problem";
}

std::size_t widest_line(std::string_view text) {
  std::size_t widest = 0;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::size_t columns = 0;
    for (char c : text.substr(0, end)) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    widest = std::max(widest, columns);
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return widest;
}

// A problem whose texts hold words longer than a line breaks them.
std::string section_start(std::string_view kind, bool long_words) {
  return "<section " + attributes(kind, long_words ? kBreakAnywhere : "") + ">";
}

// The problem's link to the page's practice view, its address shown for
// the printed sheet; nothing without a page.
std::string practice_link(const std::string& address) {
  if (address.empty()) return "";
  const std::string escaped = html_escaped(address);
  return element("p", "style=\"margin: 1mm 0 0; font-size: 8.5pt; overflow-wrap: anywhere\"",
                 "Practice: " + element("a", "href=\"" + escaped + "\"", escaped));
}

// A polynomial to factor: the candidates p/q, blank tableaux, each with a
// box for the root and every coefficient, and the line for the factored
// form.
bool write_factoring(const SheetProblem& problem, const std::string& page, const WriteText& write) {
  const bool long_words = has_long_words(problem);
  std::string start = section_start("problem", long_words) + heading(problem);
  const std::string candidates = SheetProblem::candidates(problem.factored());
  if (!candidates.empty()) start += element("p", "", "Candidates p/q: " + html_escaped(candidates) + ".");
  if (!write(start)) return false;
  const TableauToFill blank = problem.blank_tableau();
  const std::string tableau =
      element("div", "class=\"division\"", tableau_to_fill(blank, "Blank tableau: boxes for a candidate root, the coefficients, the products and the values"));
  for (std::size_t i = 0; i < problem.tableaux_to_factor(); ++i) {
    if (!write(tableau)) return false;
  }
  const std::string factored_style = long_words ? "white-space: normal" : "";
  return write(element("p", "class=\"equation\"",
                       polynomial_html(problem.dividend) + " =" +
                           element("span", attributes("factored", factored_style), "<span class=\"answer\"></span>")) +
               practice_link(page.empty() ? "" : problem.factor_address(page)) + "</section>");
}

bool write_problem(const SheetProblem& problem, const std::string& page, const WriteText& write) {
  if (problem.factoring()) return write_factoring(problem, page, write);
  const bool long_words = has_long_words(problem);
  if (!write(section_start(problem_kind(problem), long_words) + heading(problem))) return false;
  const std::string factored_style = long_words ? "white-space: normal" : "";
  for (std::size_t i = 0; i < problem.divisions(); ++i) {
    const std::string divisor = problem.divisor(i);
    const std::string division =
        element("div", "class=\"division\"",
                tableau_to_fill(problem.to_fill(i), "Tableau for dividing by " + html_escaped(divisor) +
                                                           ": the root and the coefficients, then boxes for the "
                                                           "products and the values") +
                    element("p", "class=\"equation\"",
                            polynomial_html(problem.dividend) + " =" +
                                element("span", attributes("factored", factored_style),
                                        polynomial_html(divisor) + "(<span class=\"answer\"></span>)")) +
                    practice_link(page.empty() ? "" : problem.practice_address(page, i)));
    if (!write(division)) return false;
  }
  return write("</section>");
}

// A division's tableau for the key in UTF-8: the title line is the same
// for every division, so the key shows the rest.
std::string key_tableau(const division::DivisionForms& division, std::size_t count,
                        const console::GlyphTable& utf8_glyphs) {
  std::string text;
  bool first = true;
  for (const std::string& line : key_lines(division.tableau, count, kFullPageColumns)) {
    if (!first) text += '\n';
    first = false;
    text += console::glyph_text(line, utf8_glyphs);
  }
  return text;
}

// The key's tableaux stand two side by side when each fits half the page.
// With the steps a problem's answers are always long; without, the width
// of every tableau is known only once each is worked out, so they are
// worked out for it before any is written.
const char* key_kind(const SheetProblem& problem, const console::GlyphTable& utf8_glyphs, bool steps) {
  if (steps) return "key long";
  std::size_t widest = 0;
  for (std::size_t i = 0; i < problem.divisions(); ++i) {
    const std::string tableau = key_tableau(problem.division(i, false), problem.coefficients.size(), utf8_glyphs);
    widest = std::max(widest, widest_line(tableau));
  }
  const bool narrow = widest <= kHalfPageColumns;
  return problem.divisions() > 3 ? (narrow ? "key long narrow" : "key long") : narrow ? "key half" : "key";
}

// A factoring's key as its text: the chain's lines wrap, and so does a
// word longer than the page.
bool write_factoring_answers(const SheetProblem& problem, const console::GlyphTable& utf8_glyphs, bool steps,
                             const WriteText& write) {
  const std::string key = SheetProblem::factoring_key(problem.factored(), problem.dividend, steps, utf8_glyphs,
                                                      division::kUtf8Signs);
  return write(section_start("key", has_long_words(problem)) + heading(problem) +
               element("div", "class=\"division\"",
                       element("pre", "style=\"white-space: pre-wrap; " + std::string(kBreakAnywhere) + "\"",
                               html_escaped(key))) +
               "</section>");
}

bool write_answers(const SheetProblem& problem, const console::GlyphTable& utf8_glyphs, bool steps,
                   const WriteText& write) {
  if (problem.factoring()) return write_factoring_answers(problem, utf8_glyphs, steps, write);
  const std::string start = section_start(key_kind(problem, utf8_glyphs, steps), has_long_words(problem));
  if (!write(start + heading(problem))) return false;
  for (std::size_t i = 0; i < problem.divisions(); ++i) {
    const division::DivisionForms division = problem.division(i, steps);
    const std::string tableau = key_tableau(division, problem.coefficients.size(), utf8_glyphs);
    std::string part = element("pre", "", html_escaped(tableau));
    if (steps) {
      std::string items;
      std::string_view text = division.steps;
      while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        if (end > 0) items += element("li", "", html_escaped(text.substr(0, end)));
        text.remove_prefix(std::min(end + 1, text.size()));
      }
      part += element("ul", "class=\"steps\"", items);
    }
    if (!write(element("div", "class=\"division\"", part))) return false;
  }
  return write("</section>");
}

}  // namespace

std::string html_escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80) {
      // A whole UTF-8 character goes in as it is; a C1 control or a byte
      // that starts no valid character is replaced, as the C0 controls are.
      const std::size_t length = utf8_character_length(text.substr(i));
      const bool c1 = length == 2 && byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
      out += length == 0 || c1 ? std::string_view("\uFFFD") : text.substr(i, length);
      i += length == 0 ? 1 : length;
      continue;
    }
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      case '\n': out += c; break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          out += "\uFFFD";
        } else {
          out += c;
        }
    }
    ++i;
  }
  return out;
}

std::string polynomial_html(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '-' && (i == 0 || (i + 1 < text.size() && text[i + 1] == ' ') || text[i - 1] == '(')) {
      out += kMinus;
    } else if (c == '^') {
      std::size_t end = i + 1;
      while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
      out += "<sup>" + std::string(text.substr(i + 1, end - i - 1)) + "</sup>";
      i = end - 1;
    } else {
      out += html_escaped(std::string_view(&text[i], 1));
    }
  }
  return out;
}

bool write_html_sheet(const Worksheet& sheet, const console::GlyphTable& utf8_glyphs, const WriteText& write) {
  const std::string title = html_escaped(sheet.title);
  const std::string head =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      // Nothing but what is in this file: a page that cannot fetch
      // anything prints the same anywhere, with or without a network.
      "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n" +
      element("title", "", title) + "\n" + element("style", "", kStyle) + "\n</head>\n<body>\n" + "<header>\n" +
      element("h1", "", title) + "\n" +
      element("p", "class=\"who\"",
              element("span", "class=\"field\"", "Name <span class=\"line\"></span>") +
                  element("span", "class=\"field\"", "Date <span class=\"line\"></span>")) +
      "\n</header>\n<main class=\"problems\">\n";
  // No blank between two problems: side by side, a blank would take room.
  const auto problem = [&](const SheetProblem& shown) { return write_problem(shown, sheet.page, write); };
  const auto answers = [&](const SheetProblem& shown) { return write_answers(shown, utf8_glyphs, sheet.steps, write); };
  return write(head) && each_problem(sheet, problem) &&
         write("</main>\n<section class=\"answers\">\n" + element("h1", "", "Answers: " + title) + "\n") &&
         each_problem(sheet, answers) && write("</section>\n</body>\n</html>\n");
}

}  // namespace synthdiv::worksheet
