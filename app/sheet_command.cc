#include "app/sheet_command.h"

#include <vector>

#include "app/command_line.h"
#include "division/division_forms.h"
#include "division/quadratic_roots.h"
#include "division/quoted_text.h"
#include "worksheet/html_sheet.h"
#include "worksheet/problem_file.h"
#include "worksheet/text_sheet.h"
#include "worksheet/worksheet.h"

namespace synthdiv::app {
namespace {

constexpr std::string_view kDefaultTitle = "Synthetic Division";

constexpr OptionSpec kOptions[] = {{"--text"}, {"--steps"}, {"--screen"}, {"--title", true}};

struct SheetRequest {
  bool help = false;
  bool text = false;
  bool steps = false;
  division::Arithmetic arithmetic = division::Arithmetic::kExact;
  std::string title{kDefaultTitle};
  std::string path;
  std::string error;
};

SheetRequest read_sheet_arguments(std::span<const std::string_view> arguments) {
  SheetRequest request;
  const CommandWords read = read_command_words("sheet", arguments, kOptions);
  request.help = read.help;
  request.error = read.error;
  if (request.help || !request.error.empty()) return request;
  request.text = read.has("--text");
  request.steps = read.has("--steps");
  if (read.has("--screen")) request.arithmetic = division::Arithmetic::kScreen;
  if (const auto title = read.value("--title")) request.title = *title;
  if (read.words.empty()) {
    request.error = "no problem file given (a file, or - for standard input; try 'synthdiv sheet --help')";
  } else if (read.words.size() > 1) {
    request.error = "one problem file only: " + division::quoted(read.words[1], '\'') + " is a second";
  } else {
    request.path = read.words.front();
  }
  return request;
}

CommandResult failure(std::string lines) { return {std::move(lines), kUsageStatus}; }

using worksheet::ProblemError;

}  // namespace

std::string sheet_usage_text() {
  return "Usage: synthdiv sheet [--text] [--steps] [--screen] [--title TEXT] FILE|-\n"
         "\n"
         "Makes a worksheet of the problems in FILE (- reads standard input): one\n"
         "HTML page to print, with a line for the name and the date, each problem's\n"
         "tableau to fill in, and from a new page the answer key, exact as\n"
         "'synthdiv divide --exact' prints it.\n"
         "\n"
         "A problem a line: a polynomial as 'synthdiv divide' takes it, a colon,\n"
         "and one or more roots or divisors ax - b; each is a division of its own.\n"
         "A line 'factor: POLYNOMIAL' is a polynomial to factor as 'synthdiv factor'\n"
         "does: the sheet gives the candidates p/q, blank tableaux and a line for\n"
         "the factored form; the key the factored form and the roots, with --steps\n"
         "the whole chain. Blank lines and lines starting with # are skipped.\n"
         "  x^3 - 6x^2 + 11x - 6 : 2 3\n"
         "  1 -6 11 -6 : -1/3 2x - 1\n"
         "  factor: 2x^3 - 3x^2 - 11x + 6\n"
         "Every line is checked first: each bad one is told on standard error\n"
         "(FILE:LINE: what is wrong), nothing is written and the status is 2.\n"
         "\n"
         "  --text        plain text instead: pages of at most 66 lines of 80\n"
         "                columns apart by form feeds, glyphs as the locale has them\n"
         "  --steps       the steps in words under each division of the key\n"
         "  --screen      the key as the program's screens ('synthdiv divide')\n"
         "  --title TEXT  the sheet's title (default: Synthetic Division)\n"
         "  -h, --help    show this text and exit\n"
         "\n"
         "  synthdiv sheet problems.txt > sheet.html\n"
         "  synthdiv generate 12 --seed 7 | synthdiv sheet --text - | lp\n";
}

CommandResult run_sheet_command(std::span<const std::string_view> arguments, const OpenFile& open_file,
                                const console::GlyphTable& locale_glyphs, const console::GlyphTable& utf8_glyphs,
                                bool locale_is_utf8, const WriteText& write) {
  const SheetRequest request = read_sheet_arguments(arguments);
  if (request.help) {
    write(sheet_usage_text());
    return {};
  }
  if (!request.error.empty()) return usage_error(request.error);

  worksheet::WorksheetBuild build = worksheet::read_worksheet(open_file(request.path, worksheet::kLongestLine),
                                                              request.title, request.steps, request.arithmetic);
  if (!build.failure.empty()) return usage_error(build.failure);
  const std::string name = shown_argument(request.path == "-" ? "standard input" : request.path);
  // Every bad line at once, in the file's order, so one run tells them all.
  std::string lines;
  for (const ProblemError& error : build.errors) {
    const std::string where = error.line == 0 ? "" : ":" + std::to_string(error.line);
    lines += name + where + ": " + shown_argument(error.message) + "\n";
  }
  if (!lines.empty()) return failure(lines);
  if (build.sheet.problems.empty()) return failure(name + ": no problems in the file\n");

  if (request.text) {
    // The text goes to a terminal or a printer in the locale's codeset.
    build.sheet.title = message_for_terminal(shown_argument(build.sheet.title), locale_is_utf8);
    // The roots' ± and √ as the factor command shows them.
    const division::RadicalSigns& signs = locale_is_utf8 ? division::kUtf8Signs : division::kAsciiSigns;
    worksheet::write_text_sheet(build.sheet, locale_glyphs, signs, write);
  } else {
    worksheet::write_html_sheet(build.sheet, utf8_glyphs, write);
  }
  // A failed write is the output's to tell.
  return {};
}

}  // namespace synthdiv::app
