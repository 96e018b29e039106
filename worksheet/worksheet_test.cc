#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "division/division_forms.h"
#include "division/factoring.h"
#include "division/factoring_text.h"
#include "division/polynomial_reading.h"
#include "division/screen_map.h"
#include "tests/doubles/text_lines.h"
#include "tests/doubles/utf8_glyphs.h"
#include "worksheet/html_sheet.h"
#include "worksheet/practice_links.h"
#include "worksheet/printed_pages.h"
#include "worksheet/problem_file.h"
#include "worksheet/tableau_bands.h"
#include "worksheet/text_sheet.h"
#include "worksheet/worksheet.h"

namespace synthdiv::worksheet {
namespace {

using division::Arithmetic;

const console::GlyphTable kGlyphs = console::utf8_glyphs();

// Each division as the divide command prints it, in UTF-8, without its
// title line, for the key.
std::vector<std::string> divide_forms(std::string_view polynomial, const std::vector<std::string_view>& divisors,
                                      Arithmetic arithmetic = Arithmetic::kExact) {
  const division::PolynomialReading reading = division::read_polynomial(polynomial);
  std::vector<std::string> forms;
  numtext::ArithmeticFaults faults;
  for (std::size_t i = 0; i < divisors.size(); ++i) {
    const division::DivisorReading divisor = division::read_divisor(divisors[i], static_cast<int>(i + 1));
    const std::string tableau = division::division_forms(reading, divisor, arithmetic, false, faults).tableau;
    forms.push_back(console::glyph_text(tableau.substr(tableau.find('\n') + 1), kGlyphs));
  }
  return forms;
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

Worksheet sheet_of(const std::string& file, bool steps = false, Arithmetic arithmetic = Arithmetic::kExact) {
  WorksheetBuild build = read_worksheet(text_lines(file), "Unit 4", steps, arithmetic);
  EXPECT_TRUE(build.errors.empty());
  return std::move(build.sheet);
}

std::string text_sheet(const Worksheet& sheet) {
  std::string text;
  EXPECT_TRUE(write_text_sheet(sheet, kGlyphs, division::kUtf8Signs, [&](std::string_view piece) {
    text += piece;
    return true;
  }));
  return text;
}

std::string html_sheet(const Worksheet& sheet) {
  std::string page;
  EXPECT_TRUE(write_html_sheet(sheet, kGlyphs, [&](std::string_view piece) {
    page += piece;
    return true;
  }));
  return page;
}

// The text sheet's problems and its key.
std::pair<std::string, std::string> problems_and_key(const std::string& text) {
  const std::size_t key = text.find("Answers: ");
  return {text.substr(0, key), text.substr(key)};
}

std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = 0; (at = text.find(part, at)) != std::string::npos; at += part.size()) ++n;
  return n;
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

// After the colon, words apart by blanks are roots, but a lone sign and
// the word after it belong to the word before: a divisor ax - b.
TEST(ProblemFile, ALoneSignJoinsItsNeighboursIntoADivisor) {
  struct Row {
    std::string divisors;
    std::vector<numtext::Real> roots;
    std::vector<bool> linear;
  };
  for (const Row& row : {
           Row{"2x - 1 3", {0.5, 3}, {true, false}},
           Row{"2 -1", {2, -1}, {false, false}},
           Row{"x + 3", {-3}, {true}},
           Row{" x\t+\t3   -1/3  4x ", {-3, -1.0L / 3, 0}, {true, false, true}},
           Row{"-x + 2 0.5", {2, 0.5}, {true, false}},
       }) {
    const ProblemFile file = read_problem_file("x^2 - 1 : " + row.divisors + "\n");
    ASSERT_TRUE(file.errors.empty()) << row.divisors << ": " << file.errors[0].message;
    const Problem& problem = file.problems.at(0);
    EXPECT_EQ(problem.roots, row.roots) << row.divisors;
    std::vector<bool> linear;
    for (const ProblemDivisor& divisor : problem.divisors) linear.push_back(divisor.reading.linear);
    EXPECT_EQ(linear, row.linear) << row.divisors;
  }
}

TEST(ProblemFile, EveryBadLineIsToldWithWhatIsWrong) {
  const std::string lines =
      "x^2 - 1 : 1\n"
      "1,5x + 2 : 1\n"
      "x^2 - 1\n"
      "x^2 - 1 :\n"
      " : 2\n"
      "x^2 - 1 : 1 two\n"
      "x^9 : 1\n"
      "x + 1 : 3/0\n"
      "x + 1 : 1 x^2 + 1\n"
      "x + 1 : 2x -\n"
      "x + 1 : 2 - 1\n"
      "factor: 5\n"
      "factor:\n"
      "factor: x^2 - 1 : 1\n"
      "factor: 0x^3 + 0\n"
      "x + 1 : 1e-4940\n"
      "1e-4940x + 1 : 2\n"
      "factor: 1e-4940x + 1\n";
  const auto told = [](const ProblemFile& file) {
    std::vector<std::string> lines;
    for (const ProblemError& error : file.errors) lines.push_back(std::to_string(error.line) + ": " + error.message);
    return lines;
  };
  const std::vector<std::string> real_errors = {
      "2: \"1,5x\" is not a number (term 1 of the polynomial)",
      "3: no \":\" between the polynomial and its roots",
      "4: no root given after the \":\"",
      "5: no polynomial before the \":\"",
      "6: \"two\" is not a number (root 2)",
      "7: degree 9 is more than the 7 the screen holds",
      "8: \"3/0\" divides by zero (root 1)",
      "9: \"x^2 + 1\" is not linear: only divisors ax - b are divided synthetically (divisor 2)",
      "10: the divisor \"2x -\": nothing follows the last \"-\" (term 2 of the polynomial) (divisor 1)",
      "11: \"2 - 1\" is not a number (root 1)",
      "12: 5 is a constant: there is nothing to factor",
      "13: no polynomial after \"factor:\"",
      "14: \"1 : 1\" is not a number (term 2 of the polynomial)",
      "15: the polynomial is 0: every number is a root",
  };
  // Only an exact key needs what the exact reading cannot hold.
  std::vector<std::string> exact_errors = real_errors;
  exact_errors.push_back("16: \"1e-4940\": the exponent is less than -4932 (root 1)");
  exact_errors.push_back("17: \"1e-4940\": the exponent is less than -4932 (term 1 of the polynomial)");
  // A polynomial to factor is read exactly whatever the key.
  const std::string factoring_error = "18: \"1e-4940\": the exponent is less than -4932 (term 1 of the polynomial)";
  std::vector<std::string> screen_errors = real_errors;
  screen_errors.push_back(factoring_error);
  exact_errors.push_back(factoring_error);
  const ProblemFile exact = read_problem_file(lines);
  EXPECT_EQ(told(exact), exact_errors);
  EXPECT_EQ(exact.problems.size(), 1u);
  const ProblemFile screen = read_problem_file(lines, false);
  EXPECT_EQ(told(screen), screen_errors);
  EXPECT_EQ(screen.problems.size(), 3u);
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

// Every page of the text sheet fits a printed page, however wide its
// tableaux, no problem is split, the problems show their givens and blanks
// but no answer, and the key is the divide command's tableaux.
TEST(TextSheet, PagesHoldWholeProblemsAndTheKeyIsTheDivideForms) {
  std::string file;
  for (int i = 0; i < 12; ++i) file += "x^3 - 6x^2 + 11x - 6 : 2 " + std::to_string(i + 3) + "\n";
  file += "1 2 3 4 5 6 7 8 : -1.5 1e-20 123456789\n";  // degree 7, numbers of up to 161 digits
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

  std::size_t wide_rows = 0;
  for (std::size_t p = 0; p < key_page; ++p) {
    // A problem that fits a page has all of its divisions there: each
    // heading is followed on its page by one equation to fill per root.
    // The wide one, longer than a page, goes on between its divisions.
    std::size_t headings = 0, dividend_rows = 0;
    for (const std::string& line : split(pages[p], '\n')) {
      headings += line.find(". Divide x^3") != std::string::npos;
      dividend_rows += line == "x^3 - 6x^2 + 11x - 6 =";
      wide_rows += line.starts_with("x^7 + 2x^6");
    }
    EXPECT_EQ(dividend_rows, 2 * headings) << "page " << p + 1;
    EXPECT_EQ(pages[p].find("x^2 - 4x + 3"), std::string::npos) << "an answer on the problems' page";
  }
  EXPECT_EQ(wide_rows, 3u);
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
  for (const std::string& rows : divide_forms("x^3 - 6x^2 + 11x - 6", {"2", "3"})) {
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
  EXPECT_NE(html_sheet(sheet_of(fits + " 1 : 0\n")).find("<section class=\"problem half\">"),
            std::string::npos);
  EXPECT_NE(html_sheet(sheet_of(fits + "9 1 : 0\n")).find("<section class=\"problem\">"),
            std::string::npos);
}

// Each number of the problems as the file wrote it, the divisor as given;
// the key as the divide command prints it, exact or the screens.
TEST(Sheets, ShowTheNumbersAsWrittenAndTheKeyAsAsked) {
  const std::string file = "x^3 - 1 : 1/3\n0.5x^2 + 1e-3 : 0.5 -1/3\n2x^3 + 3x^2 - 1 : 2x - 1\n";
  const std::vector<std::pair<std::string_view, std::vector<std::string_view>>> problems = {
      {"x^3 - 1", {"1/3"}}, {"0.5x^2 + 1e-3", {"0.5", "-1/3"}}, {"2x^3 + 3x^2 - 1", {"2x - 1"}}};
  for (const Arithmetic arithmetic : {Arithmetic::kExact, Arithmetic::kScreen}) {
    const Worksheet sheet = sheet_of(file, false, arithmetic);
    const auto [given, key] = problems_and_key(text_sheet(sheet));
    for (const char* shown : {"1. Divide x^3 - 1 by (x - 1/3).\n", "     1/3\u2502      1       0       0      -1\n",
                              "2. Divide 0.5x^2 + 0.001 by (x - 0.5) and (x + 1/3).\n",
                              "     0.5\u2502    0.5       0   0.001\n", "0.5x^2 + 0.001 =\n(x + 1/3)(___",
                              "     0.5\u2502      2       3       0      -1\n", "     / 2 _______ _______ _______\n",
                              "\n(2x - 1)(___"}) {
      EXPECT_NE(given.find(shown), std::string::npos) << shown;
    }
    EXPECT_EQ(given.find("333"), std::string::npos) << given;
    const std::string page = html_sheet(sheet);
    const std::size_t answers = page.find("<section class=\"answers\">");
    for (const char* shown : {"<td class=\"root\">1/3</td><td>1</td><td>0</td><td>0</td><td>\u22121</td>",
                              "<td class=\"root\">\u22121/3</td><td>0.5</td>", "by (x \u2212 0.5) and (x + 1/3).",
                              "<tr class=\"scaled\"><td class=\"root\" style=\"border: none\">/ 2</td>"}) {
      EXPECT_NE(page.substr(0, answers).find(shown), std::string::npos) << shown;
    }
    for (const auto& [polynomial, divisors] : problems) {
      for (std::string rows : divide_forms(polynomial, divisors, arithmetic)) {
        EXPECT_NE(key.find(rows), std::string::npos) << rows;
        rows.pop_back();
        EXPECT_NE(page.find("<pre>" + html_escaped(rows) + "</pre>", answers), std::string::npos) << rows;
      }
    }
    EXPECT_EQ(key.find("-26/27") != std::string::npos, arithmetic == Arithmetic::kExact) << key;
  }
}

// Whole numbers come out of the exact key as the screen shows them, so a
// sheet of them is the same either way, every form of it.
TEST(Sheets, WholeNumberSheetsAreTheSameEitherWay) {
  const std::string file =
      "x^3 - 6x^2 + 11x - 6 : 2 3 -1\n5 : 0 4\n2x^7 - 3x + 1 : 1 -1 2\n-x^2 + 4 : 2 -3\n"
      "x^2 - 1 : 1 -1 2 -2\n";
  for (const bool steps : {false, true}) {
    const Worksheet exact = sheet_of(file, steps, Arithmetic::kExact);
    const Worksheet screen = sheet_of(file, steps, Arithmetic::kScreen);
    EXPECT_EQ(text_sheet(exact), text_sheet(screen));
    EXPECT_EQ(html_sheet(exact), html_sheet(screen));
  }
}

// A box is as wide as the key's widest number of its column: -342/343 of
// the exact key widens the last, where the screen's field holds all.
TEST(Sheets, BoxesAreAsWideAsTheKeysNumbers) {
  const Worksheet exact = sheet_of("x^3 - 1 : 1/7\n");
  const Worksheet screen = sheet_of("x^3 - 1 : 1/7\n", false, Arithmetic::kScreen);
  const std::string boxes = "_______ _______ _______ ";
  const std::string exact_text = text_sheet(exact);
  EXPECT_NE(exact_text.find("\u2502" + boxes + "________\n"), std::string::npos) << exact_text;
  EXPECT_NE(exact_text.find("\n         " + boxes + "________\n"), std::string::npos) << exact_text;
  EXPECT_NE(text_sheet(screen).find("\u2502" + boxes + "_______\n"), std::string::npos);
  EXPECT_EQ(count_of(html_sheet(exact), "<span class=\"box\" style=\"width: calc(12mm + 1ch)\"></span>"), 2u);
  EXPECT_EQ(count_of(html_sheet(screen), "calc("), 0u);

  // Too wide for the page, a tableau takes its width in equal columns.
  const std::string wide = "1 2 3 4 5 6 7 8 : 123456789\n";
  EXPECT_EQ(count_of(html_sheet(sheet_of(wide)), "table-layout: fixed; width: 100%"), 1u);
  EXPECT_EQ(count_of(html_sheet(sheet_of(wide, false, Arithmetic::kScreen)), "table-layout"), 0u);
}

// Rows too wide for the page go on in bands of whole columns, each led by
// the root's field; a column wider than a band is cut.
TEST(TableauBands, GoOnInBandsOfWholeColumns) {
  const std::vector<std::string> rows = {
      "  2|      1         2       3",
      "   |      0 123456789      -1",
      "   +--------------------------",
      "          1 123456791       2",
  };
  const division::TableauColumns columns{3, {7, 9, 7}};
  EXPECT_EQ(tableau_bands(rows, columns, 30), rows);
  EXPECT_EQ(tableau_bands(rows, columns, 24), (std::vector<std::string>{
                                                  "  2|      1         2",
                                                  "   |      0 123456789",
                                                  "   +------------------",
                                                  "          1 123456791",
                                                  "",
                                                  "  2|      3",
                                                  "   |     -1",
                                                  "   +--------",
                                                  "          2",
                                              }));
  EXPECT_EQ(tableau_bands(rows, columns, 12), (std::vector<std::string>{
                                                  "  2|      1",
                                                  "   |      0",
                                                  "   +--------",
                                                  "          1",
                                                  "",
                                                  "  2|",
                                                  "   |12345678",
                                                  "   +--------",
                                                  "    12345679",
                                                  "",
                                                  "  2|2",
                                                  "   |9",
                                                  "   +--",
                                                  "    1",
                                                  "",
                                                  "  2|      3",
                                                  "   |     -1",
                                                  "   +--------",
                                                  "          2",
                                              }));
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

TEST(HtmlSheet, ProblemsHaveEmptyBoxesAndTheKeyHoldsTheDivideForms) {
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
  EXPECT_NE(problems.find("<td class=\"root\">1/5</td>"), std::string::npos);
  EXPECT_EQ(problems.find("x^2 - 4x + 3"), std::string::npos);

  for (std::string rows : divide_forms("x^3 - 6x^2 + 11x - 6", {"2", "-1"})) {
    rows.pop_back();
    EXPECT_NE(page.find("<pre>" + html_escaped(rows) + "</pre>", key), std::string::npos) << rows;
  }
}

TEST(PracticeLinks, EncodeTheProblemAndTakeOnlyPageAddresses) {
  EXPECT_EQ(fragment_encoded("x^3 - 6x^2 + 11x - 6"), "x%5E3%20-%206x%5E2%20+%2011x%20-%206");
  EXPECT_EQ(fragment_encoded("1,-6/7 (1.5e-3)~_"), "1,-6/7%20(1.5e-3)~_");
  // What would end the fragment or be read as an escape, and bytes past ASCII.
  EXPECT_EQ(fragment_encoded("#%&\"<'\xe2\x88\x92"), "%23%25%26%22%3C%27%E2%88%92");
  EXPECT_EQ(practice_address("file:///p/", "2x^2 - 1", "2x - 1"), "file:///p/#practice=2x%5E2%20-%201:2x%20-%201");
  EXPECT_EQ(factor_address("http://a/", "x^2-1"), "http://a/#factor=x%5E2-1");

  for (const char* taken : {"https://class.example/unit4/", "HTTP://a.example", "file:///home/t/page/index.html"}) {
    EXPECT_EQ(page_address_error(taken), "") << taken;
  }
  for (const char* refused : {"javascript:alert(1)", "JavaScript://%0aalert(1)", "data:text/html,x", "http:a",
                              "ftp://a.example/", "https://a.example/#x", "https://a.example/ x",
                              "https://a.example/\x1b[2J", "https://\xc3\xa9.example/", "", "//a.example/"}) {
    EXPECT_NE(page_address_error(refused), "") << refused;
  }
}

// The factor command's text for a polynomial.
std::string factor_text(std::string_view polynomial, bool steps) {
  const division::PolynomialReading reading = division::read_polynomial(polynomial);
  return division::factoring_text(division::factor_polynomial(exact_coefficients(reading)), steps, kGlyphs,
                                  division::kUtf8Signs);
}

// Its last lines, the factored form and the roots.
std::string factored_and_roots(std::string_view polynomial) {
  const std::string text = factor_text(polynomial, false);
  const std::size_t roots = text.rfind("\nRoots: ");
  // A polynomial that stays as it is has no factored form of its own.
  if (text[roots - 1] == '\n') return text.substr(roots + 1);
  return text.substr(text.rfind('\n', roots - 1) + 1);
}

TEST(Factoring, TheProblemGivesRoomAndTheKeyIsTheFactorCommands) {
  struct Row {
    std::string polynomial;
    std::string candidates;  // empty where none are shown
    std::size_t tableaux;
  };
  const std::vector<Row> rows = {
      {"x^4 - 5x^2 + 4", "Candidates p/q: p divides 4, q divides 1.", 2},
      {"2x^3 - 3x^2 - 11x + 6", "Candidates p/q: p divides 6, q divides 2.", 1},
      {"6x^7 - 12x^6", "Candidates p/q: p divides 2, q divides 1.", 5},  // 6x^6 taken out: x - 2
      {"3x^2", "", 1},                                                   // nothing left but 3x^2
      {"0.5x^2 - 0.5", "Candidates p/q: p divides 1, q divides 1.", 1},
  };
  std::string file = "x^2 - 1 : 1\n";
  for (const Row& row : rows) file += "factor: " + row.polynomial + "\n";
  const Worksheet sheet = sheet_of(file);
  const auto [problems, key] = problems_and_key(text_sheet(sheet));
  // The lines of the given row of a blank tableau: a line for the root.
  EXPECT_EQ(count_of(problems, " _______│"), [&] {
    std::size_t n = 0;
    for (const Row& row : rows) n += row.tableaux;
    return n;
  }());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    const std::string heading = std::to_string(i + 2) + ". Factor " + row.polynomial + ".\n";
    const std::size_t at = problems.find(heading);
    ASSERT_NE(at, std::string::npos) << heading;
    const std::string part = problems.substr(at, problems.find(". Factor ", at + heading.size()) - at);
    EXPECT_EQ(count_of(part, "\n _______│"), row.tableaux) << row.polynomial;
    EXPECT_EQ(part.find("Candidates") != std::string::npos, !row.candidates.empty()) << row.polynomial;
    if (!row.candidates.empty()) {
      EXPECT_NE(part.find(row.candidates), std::string::npos) << row.polynomial;
    }
    EXPECT_NE(part.find(row.polynomial + " =\n" + std::string(78, '_') + "\n"), std::string::npos);
    EXPECT_EQ(part.find("Roots"), std::string::npos);
    // The decimals as written, then the factor command's factored form and roots.
    std::string answer = factored_and_roots(row.polynomial);
    if (const std::size_t equals = answer.find(" = "); equals < answer.find('\n')) {
      answer = row.polynomial + answer.substr(equals);
    }
    EXPECT_NE(key.find(heading + "\n" + answer), std::string::npos) << row.polynomial << "\n" << key;
  }

  // With the steps the key is the whole chain, in the page as it is.
  const std::string page = html_sheet(sheet_of("factor: x^4 - 5x^2 + 4\n", true));
  const std::size_t answers = page.find("<section class=\"answers\">");
  EXPECT_NE(page.find(html_escaped(factor_text("x^4 - 5x^2 + 4", true)) + "</pre>", answers), std::string::npos);
  EXPECT_NE(page.find("<p>Candidates p/q: p divides 4, q divides 1.</p>"), std::string::npos);
  // A box for the root and each coefficient, product and value: two blank tableaux.
  EXPECT_EQ(count_of(page.substr(0, answers), "<span class=\"box\"></span>"), 2u * (1 + 3 * 5));
}

}  // namespace
}  // namespace synthdiv::worksheet
