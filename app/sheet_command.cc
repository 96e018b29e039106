/*
 * Turns a file of problems into a worksheet with its answer key, as an HTML page or as plain text.
 * The arguments become a SheetRequest, the whole input is read and checked into a build, and only
 * a build without errors reaches one of the two writers. That order is what keeps standard output
 * empty when anything is wrong. Opening files and writing output are both passed in as functions,
 * which lets the tests run the command in memory.
 */
#include "app/sheet_command.h"

#include <vector>

#include "app/command_line.h"
#include "division/division_forms.h"
#include "division/quadratic_roots.h"
#include "division/quoted_text.h"
#include "worksheet/html_sheet.h"
#include "worksheet/practice_links.h"
#include "worksheet/problem_file.h"
#include "worksheet/text_sheet.h"
#include "worksheet/worksheet.h"

namespace synthdiv::app {
namespace {

// The usage text spells this title out by hand, so the two have to be changed together.
constexpr std::string_view kDefaultTitle = "Synthetic Division";

constexpr KnownOption kOptions[] = {{"--text"}, {"--steps"}, {"--screen"}, {"--title", true}, {"--page", true}};

// The arguments once read. `help` and `error` are to be looked at before the rest: when either is
// set, the other fields may still hold their defaults and `path` may be empty.
struct SheetRequest {
  bool help = false;
  bool text = false;
  bool steps = false;
  division::Arithmetic arithmetic = division::Arithmetic::kExact;
  std::string title{kDefaultTitle};
  std::string page;
  std::string path;
  std::string error;
};

SheetRequest read_sheet_arguments(std::span<const std::string_view> arguments) {
  SheetRequest request;
  const CommandWords read = read_command_words("sheet", arguments, kOptions);
  request.help = read.help;
  request.error = read.error;
  // Help returns before the file is looked for, so 'synthdiv sheet --help' is not refused for want
  // of one.
  if (request.help || !request.error.empty()) return request;
  request.text = read.has("--text");
  request.steps = read.has("--steps");
  if (read.has("--screen")) request.arithmetic = division::Arithmetic::kScreen;
  if (const auto title = read.value("--title")) request.title = *title;
  if (const auto page = read.value("--page")) {
    request.page = *page;
    // An empty text means the address is accepted. A refused one returns at once, so a bad address
    // is told rather than a missing or second file.
    if (std::string error = worksheet::page_address_error(request.page); !error.empty()) {
      request.error = "--page: " + error;
      return request;
    }
  }
  if (read.words.empty()) {
    request.error = "no problem file given (a file, or - for standard input; try 'synthdiv sheet --help')";
  } else if (read.words.size() > 1) {
    request.error = "one problem file only: " + division::quoted(read.words[1], '\'') + " is a second";
  } else {
    request.path = read.words.front();
  }
  return request;
}

// For errors in the problem file: the lines go out as they stand, each already carrying the file's
// name, where usage_error puts "synthdiv: " in front.
CommandResult failure(std::string lines) { return {std::move(lines), kUsageStatus}; }

using worksheet::ProblemError;

}  // namespace

std::string sheet_usage_text() {
  return "Usage: synthdiv sheet [--text] [--steps] [--screen] [--title TEXT]\n"
         "                      [--page URL] FILE|-\n"
         "\n"
         "Makes a worksheet of the problems in FILE (- reads standard input): an\n"
         "HTML page to print, each problem's tableau to fill in, then the answer key,\n"
         "exact as 'synthdiv divide --exact' prints it. A problem a line: a\n"
         "polynomial as divide takes it, a colon, and roots or divisors ax - b, one\n"
         "division each; or 'factor:' and a polynomial, factored as 'synthdiv\n"
         "factor' does (the key: the factored form and the roots). # starts a comment.\n"
         "  x^3 - 6x^2 + 11x - 6 : 2 3\n"
         "  factor: 2x^3 - 3x^2 - 11x + 6\n"
         "Every line is checked first: each bad one is told on standard error\n"
         "(FILE:LINE: what is wrong), nothing is written and the status is 2.\n"
         "\n"
         "  --text        plain text: pages of 66 lines of 80 columns, form feeds\n"
         "  --steps       the steps in words in the key; a factoring's whole chain\n"
         "  --screen      the key as the program's screens ('synthdiv divide')\n"
         "  --title TEXT  the sheet's title (default: Synthetic Division)\n"
         "  --page URL    each problem links to the class's page (http, https, file)\n"
         "                at URL#practice=POLY:ROOT or URL#factor=POLY\n"
         "  -h, --help    show this text and exit\n"
         "\n"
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

  // The whole input is read here, before the first write. A `failure`, such as a file that cannot
  // be opened, is told as a usage error, while `errors` holds what was wrong with the content,
  // line by line.
  worksheet::WorksheetBuild build = worksheet::read_worksheet(open_file(request.path, worksheet::kLongestLine),
                                                              request.title, request.steps, request.arithmetic);
  if (!build.failure.empty()) return usage_error(build.failure);
  // The writers get the address only through the sheet, so it has to be set before either of them
  // runs.
  build.sheet.page = request.page;
  // The name comes from the command line and is repeated in every message, so it is escaped once
  // here; "-" is given a readable name.
  const std::string name = shown_argument(request.path == "-" ? "standard input" : request.path);
  // Every bad line at once, in the file's order, so one run tells them all.
  std::string lines;
  for (const ProblemError& error : build.errors) {
    const std::string where = error.line == 0 ? "" : ":" + std::to_string(error.line);
    lines += name + where + ": " + shown_argument(error.message) + "\n";
  }
  if (!lines.empty()) return failure(lines);
  // Comes after the errors, so a file whose lines are all bad gets those lines told instead of
  // this message.
  if (build.sheet.problems.empty()) return failure(name + ": no problems in the file\n");

  if (request.text) {
    // The text goes to a terminal or a printer in the locale's codeset.
    build.sheet.title = message_for_terminal(shown_argument(build.sheet.title), locale_is_utf8);
    // The roots' ± and √ as the factor command shows them.
    const division::RadicalSigns& signs = locale_is_utf8 ? division::kUtf8Signs : division::kAsciiSigns;
    worksheet::write_text_sheet(build.sheet, locale_glyphs, signs, write);
  } else {
    // The locale plays no part in the page: it takes the UTF-8 glyphs, and the title is handed
    // over as it was given.
    worksheet::write_html_sheet(build.sheet, utf8_glyphs, write);
  }
  // A failed write is the output's to tell.
  return {};
}

}  // namespace synthdiv::app
