#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "division/polynomial_reading.h"
#include "division/screen_map.h"
#include "division/tableau.h"
#include "tests/doubles/screen_rows.h"
#include "tests/doubles/text_lines.h"
#include "worksheet/html_sheet.h"
#include "worksheet/printed_pages.h"
#include "worksheet/problem_file.h"
#include "worksheet/text_sheet.h"
#include "worksheet/worksheet.h"

namespace synthdiv::worksheet {
namespace {

using console::screen_rows;

// Each division's screen as the divide command prints it, for the key.
std::vector<std::string> division_screens(std::string_view polynomial, const std::vector<numtext::Real>& roots) {
  const division::PolynomialReading reading = division::read_polynomial(polynomial);
  std::vector<std::string> screens;
  numtext::ArithmeticFaults faults;
  for (const numtext::Real& root : roots) {
    screens.push_back(screen_rows(division::division_screen(division::divide(reading.coefficients, reading.count, root, faults))));
  }
  return screens;
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1) {
    parts.push_back(text.substr(start, end - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

std::size_t columns(const std::string& line) {
  std::size_t n = 0;
  for (char c : line) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

Worksheet sheet_of(const std::string& file, bool steps = false) {
  WorksheetBuild build = read_worksheet(text_lines(file), "Unit 4", steps);
  EXPECT_TRUE(build.errors.empty());
  return std::move(build.sheet);
}

std::string text_sheet(const Worksheet& sheet) {
  std::string text;
  EXPECT_TRUE(write_text_sheet(sheet, screen_rows, [&](std::string_view piece) {
    text += piece;
    return true;
  }));
  return text;
}

std::string html_sheet(const Worksheet& sheet) {
  std::string page;
  EXPECT_TRUE(write_html_sheet(sheet, screen_rows, [&](std::string_view piece) {
    page += piece;
    return true;
  }));
  return page;
}

TEST(ProblemFile, ReadsProblemsAndSkipsBlanksAndComments) {
  const ProblemFile file = read_problem_file(
      "# a comment\n"
      "\n"
      "\r\n"  // a blank line as Windows saves it
      "x^3 - 6x^2 + 11x - 6 : 2 3\r\n"
      "   # an indented comment\n"
      "  1,-6,11,-6:-1/3");
  ASSERT_TRUE(file.errors.empty());
  ASSERT_EQ(file.problems.size(), 2u);
  EXPECT_EQ(file.problems[0].line, 4);
  EXPECT_EQ(file.problems[0].count, 4);
  EXPECT_EQ(file.problems[0].coefficients[1], -6);
  EXPECT_EQ(file.problems[0].roots, (std::vector<numtext::Real>{2, 3}));
  EXPECT_EQ(file.problems[1].line, 6);
  EXPECT_EQ(file.problems[1].roots.size(), 1u);
}

TEST(ProblemFile, EveryBadLineIsToldWithWhatIsWrong) {
  const ProblemFile file = read_problem_file(
      "x^2 - 1 : 1\n"
      "1,5x + 2 : 1\n"
      "x^2 - 1\n"
      "x^2 - 1 :\n"
      " : 2\n"
      "x^2 - 1 : 1 two\n"
      "x^9 : 1\n"
      "x + 1 : 3/0\n");
  std::vector<std::string> told;
  for (const ProblemError& error : file.errors) told.push_back(std::to_string(error.line) + ": " + error.message);
  EXPECT_EQ(told, (std::vector<std::string>{
                      "2: \"1,5x\" is not a number (term 1 of the polynomial)",
                      "3: no \":\" between the polynomial and its roots",
                      "4: no root given after the \":\"",
                      "5: no polynomial before the \":\"",
                      "6: \"two\" is not a number (root 2)",
                      "7: degree 9 is more than the 7 the screen holds",
                      "8: \"3/0\" divides by zero (root 1)",
                  }));
  EXPECT_EQ(file.problems.size(), 1u);
}

// A block of parts, and whether it starts a page.
struct Block {
  std::vector<std::vector<std::string>> parts;
  bool starts_page = false;
};

// The pages of `blocks`, and how many of them were given out before the
// last block was laid out.
std::pair<std::vector<std::vector<std::string>>, std::size_t> pages_of(const std::vector<Block>& blocks,
                                                                       int page_lines) {
  std::vector<std::vector<std::string>> pages;
  PageLayout layout(page_lines, [&](const std::vector<std::string>& page) {
    pages.push_back(page);
    return true;
  });
  std::size_t before_last = 0;
  for (const Block& block : blocks) {
    before_last = pages.size();
    layout.start_block(block.starts_page);
    for (const auto& part : block.parts) layout.add_part(part);
    layout.end_block();
  }
  EXPECT_TRUE(layout.finish());
  return {pages, before_last};
}

TEST(PageLayout, KeepsBlocksWholeAndSplitsOnlyWhatNoPageHolds) {
  auto lines = [](int n, const std::string& name) {
    std::vector<std::string> part;
    for (int i = 0; i < n; ++i) part.push_back(name + std::to_string(i));
    return part;
  };
  const auto [pages, given_out_early] = pages_of(
      {
          {{lines(4, "a")}, false},
          {{lines(3, "b")}, false},                 // 4 + blank + 3 = 8 lines: one over, so the next page
          {{lines(2, "c")}, true},                  // the key: a page of its own
          {{lines(5, "d"), lines(6, "e")}, false},  // longer than a page: split between its parts
      },
      7);
  ASSERT_EQ(pages.size(), 5u);
  EXPECT_EQ(pages[0], lines(4, "a"));
  EXPECT_EQ(pages[1], lines(3, "b"));
  EXPECT_EQ(pages[2], lines(2, "c"));
  EXPECT_EQ(pages[3], lines(5, "d"));
  EXPECT_EQ(pages[4], lines(6, "e"));
  // Each page goes out once it is full, not at the end.
  EXPECT_EQ(given_out_early, 2u);
  // A part longer than a page is the one thing ever cut.
  EXPECT_EQ(pages_of({{{lines(9, "f")}, false}}, 7).first.size(), 2u);
  EXPECT_EQ(pages_of({{{lines(2, "g")}, false}, {{lines(2, "h")}, false}}, 7).first.front(),
            (std::vector<std::string>{"g0", "g1", "", "h0", "h1"}));
  // A long block after a short one: its parts placed as they come, each
  // where it fits whole.
  EXPECT_EQ(pages_of({{{lines(2, "i")}, false}, {{lines(3, "j"), lines(3, "k"), lines(4, "l")}, false}}, 7).first,
            (std::vector<std::vector<std::string>>{lines(2, "i"), [&] {
                                                     auto page = lines(3, "j");
                                                     for (auto& line : lines(3, "k")) page.push_back(line);
                                                     return page;
                                                   }(),
                                                   lines(4, "l")}));
}

TEST(TextSheet, WrapsAtBlanksAndKeepsSignsWithTheirTerms) {
  struct Row {
    std::string line;
    int width;
    std::vector<std::string> lines;
  };
  for (const Row& row : {
           Row{"short", 10, {"short"}},
           Row{"one two three four", 9, {"one two", "  three", "  four"}},
           Row{"x^2 + 6x + 5.", 10, {"x^2 + 6x", "  + 5."}},
           Row{"Divide x by (x + 1.5): now", 14, {"Divide x by", "  (x + 1.5):", "  now"}},
           Row{"abc + 9/(x - 2)).", 16, {"abc", "  + 9/(x - 2))."}},
           Row{"abcdefghijkl", 5, {"abcde", "  fgh", "  ijk", "  l"}},
           Row{"a \u2500\u2500\u2500\u2500 b", 6, {"a \u2500\u2500\u2500\u2500", "  b"}},
       }) {
    EXPECT_EQ(wrapped(row.line, row.width, 2), row.lines) << row.line;
  }
}

// Every page of the text sheet fits a printed page, no problem is split,
// the problems show their givens and blanks but no answer, and the key is
// the divide command's screens.
TEST(TextSheet, PagesHoldWholeProblemsAndTheKeyIsTheDivideScreens) {
  std::string file;
  for (int i = 0; i < 12; ++i) file += "x^3 - 6x^2 + 11x - 6 : 2 " + std::to_string(i + 3) + "\n";
  file += "1 2 3 4 5 6 7 8 : -1.5 1e-20 123456789\n";  // degree 7, fields that overflow
  const Worksheet sheet = sheet_of(file, true);
  const std::string text = text_sheet(sheet);
  const std::vector<std::string> pages = split(text, '\f');
  ASSERT_GT(pages.size(), 3u);

  std::size_t key_page = 0;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const std::vector<std::string> lines = split(pages[p], '\n');
    EXPECT_LE(lines.size() - 1, static_cast<std::size_t>(kTextPageLines)) << "page " << p + 1;
    for (const std::string& line : lines) EXPECT_LE(columns(line), 80u) << line;
    if (pages[p].starts_with("Answers: Unit 4")) key_page = p;
  }
  ASSERT_GT(key_page, 0u);

  for (std::size_t p = 0; p < pages.size(); ++p) {
    // A problem on the page has all of its divisions there: each heading
    // is followed on its page by one equation to fill per root.
    std::size_t headings = 0, dividend_rows = 0;
    for (const std::string& line : split(pages[p], '\n')) {
      headings += line.find(". Divide ") != std::string::npos;
      dividend_rows += line == "x^3 - 6x^2 + 11x - 6 =" || line.starts_with("x^7 + 2x^6");
    }
    if (p < key_page) {
      EXPECT_EQ(dividend_rows, 2 * headings + (pages[p].find("13. Divide") != std::string::npos)) << "page " << p + 1;
      EXPECT_EQ(pages[p].find("x^2 - 4x + 3"), std::string::npos) << "an answer on the problems' page";
    }
  }
  // The problem: its givens as the screen writes them, a blank for each
  // product and value.
  EXPECT_NE(pages[0].find("       2\u2502      1      -6      11      -6\n"
                          "        \u2502\n"
                          "        \u2502_______ _______ _______ _______\n"
                          "        \u2514\u2500"),
            std::string::npos);
  EXPECT_NE(pages[0].find("\n\n         _______ _______ _______ _______\n"), std::string::npos);

  // The key: each division's screen as the divide command prints it, its
  // title row left out, and its steps; long sentences go on indented.
  std::string key;
  for (std::size_t p = key_page; p < pages.size(); ++p) key += pages[p];
  for (const std::string& screen : division_screens("x^3 - 6x^2 + 11x - 6", {2, 3})) {
    std::string rows = screen.substr(screen.find("Synthetic Division\n") + 19);
    EXPECT_NE(key.find(rows), std::string::npos) << rows;
  }
  EXPECT_NE(key.find("Column 2: multiply the root 2 by the previous value 1 to get 2, then add the\n"
                     "  coefficient -6 to get -4.\n"),
            std::string::npos);
}

// The blanks of the text sheet and what counts as a narrow problem on the
// page take the screen's field width, so that a change of it is one edit.
TEST(Sheets, FollowTheScreensFieldWidth) {
  const std::size_t width = division::kCoefficientWidth;
  const std::string blank(width, '_');
  const std::string text = text_sheet(sheet_of("x - 1 : 1\n"));
  EXPECT_NE(text.find("\u2502" + blank + " " + blank + "\n"), std::string::npos) << text;
  // A coefficient as wide as a field keeps the problem in half the page;
  // one character more widens its column.
  const std::string fits(width, '9');
  EXPECT_NE(html_sheet(sheet_of(fits + " 1 : 1\n")).find("<section class=\"problem half\">"),
            std::string::npos);
  EXPECT_NE(html_sheet(sheet_of(fits + "9 1 : 1\n")).find("<section class=\"problem\">"),
            std::string::npos);
}

TEST(HtmlSheet, EscapesEveryTextAndFetchesNothing) {
  EXPECT_EQ(html_escaped("<b>\"Tom\" & 'Jerry'</b>\x01"),
            "&lt;b&gt;&quot;Tom&quot; &amp; &#39;Jerry&#39;&lt;/b&gt;\uFFFD");
  // C1 controls, as bytes or as characters, and what is not UTF-8 (a lone
  // continuation, a cut character, an overlong form, a surrogate) are
  // replaced; real characters stay.
  EXPECT_EQ(html_escaped("T\x9b" "2J \xc2\x9b \xe2\x88 \xc0\xaf \xed\xa0\x80 \u2212\u00e9\U0001F600"),
            "T\uFFFD" "2J \uFFFD \uFFFD\uFFFD \uFFFD\uFFFD \uFFFD\uFFFD\uFFFD \u2212\u00e9\U0001F600");
  EXPECT_EQ(polynomial_html("-2x^3 - x + 1.5E-7"), "\u22122x<sup>3</sup> \u2212 x + 1.5E-7");
  EXPECT_EQ(polynomial_html("(x - -1)"), "(x \u2212 -1)");

  Worksheet sheet = sheet_of("x^2 - 1 : 1 -1\n");
  sheet.title = "<script>alert(1)</script> & more";
  const std::string page = html_sheet(sheet);
  EXPECT_EQ(page.find("<script"), std::string::npos);
  EXPECT_NE(page.find("&lt;script&gt;alert(1)&lt;/script&gt; &amp; more"), std::string::npos);
  for (const char* fetch : {"src=", "href=", "url(", "@import", "http:", "https:"}) {
    EXPECT_EQ(page.find(fetch), std::string::npos) << fetch;
  }
}

TEST(HtmlSheet, ProblemsHaveEmptyBoxesAndTheKeyHoldsTheScreens) {
  const Worksheet sheet = sheet_of("x^3 - 6x^2 + 11x - 6 : 2 -1\n5x - 1 : 1/5\n");
  const std::string page = html_sheet(sheet);
  const std::size_t key = page.find("<section class=\"answers\">");
  ASSERT_NE(key, std::string::npos);
  const std::string problems = page.substr(0, key);
  // Two boxes a column, for its product and its value: 2 x 4 for each of
  // the two divisions of the first problem, 2 x 2 for the second.
  std::size_t boxes = 0;
  for (std::size_t at = 0; (at = problems.find("<span class=\"box\"></span>", at)) != std::string::npos; ++at) ++boxes;
  EXPECT_EQ(boxes, 2u * 4 * 2 + 2 * 2);
  EXPECT_NE(problems.find("<tr class=\"given\"><td class=\"root\">2</td><td>1</td><td>\u22126</td><td>11</td>"
                          "<td>\u22126</td></tr>"),
            std::string::npos);
  EXPECT_NE(problems.find("<td class=\"root\">.2</td>"), std::string::npos);
  EXPECT_EQ(problems.find("x^2 - 4x + 3"), std::string::npos);

  for (const std::string& screen : division_screens("x^3 - 6x^2 + 11x - 6", {2, -1})) {
    std::string rows = screen.substr(screen.find("Synthetic Division\n") + 19);
    rows.pop_back();
    EXPECT_NE(page.find("<pre>" + html_escaped(rows) + "</pre>", key), std::string::npos) << rows;
  }
}

}  // namespace
}  // namespace synthdiv::worksheet
