#include "app/sheet_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/doubles/gathered_output.h"
#include "tests/doubles/text_lines.h"
#include "tests/doubles/utf8_glyphs.h"
#include "worksheet/html_sheet.h"

namespace synthdiv::app {
namespace {

using worksheet::FileLine;
using worksheet::NextLine;

const console::GlyphTable kGlyphs = console::utf8_glyphs();

std::string worksheet_escaped(std::string_view text) { return worksheet::html_escaped(text); }

// The sheet command on a file whose lines come from `open`.
CommandRun sheet(const std::vector<std::string_view>& arguments, const OpenFile& open) {
  return gathered([&](const WriteText& write) {
    return run_sheet_command(arguments, open, kGlyphs, kGlyphs, true, write);
  });
}

// The sheet command with a file read in memory.
CommandRun sheet(const std::vector<std::string_view>& arguments, const std::string& file_text) {
  return sheet(arguments, [&](std::string_view path, std::size_t longest_line) {
    if (path == "missing.txt") return worksheet::failed_file("cannot open missing.txt: No such file or directory");
    return worksheet::text_lines(file_text, longest_line);
  });
}

TEST(SheetCommand, ErrorsWriteNothingAndAreStatusTwo) {
  struct Row {
    std::vector<std::string_view> arguments;
    std::string file;
    std::string error;
  };
  for (const Row& row : {
           Row{{"p.txt"}, "x - 1 : 1\n\n1,5x : 1\nx : \x1b[2J\nx : 2 x^2 - 1\nx : 1 1e-4940\n",
               "p.txt:3: \"1,5x\" is not a number (term 1 of the polynomial)\n"
               "p.txt:4: \"\\x1b[2J\" is not a number (root 1)\n"
               "p.txt:5: \"x^2 - 1\" is not linear: only divisors ax - b are divided synthetically (divisor 2)\n"
               "p.txt:6: \"1e-4940\": the exponent is less than -4932 (root 2)\n"},
           // A key of screens has no need of exact numbers.
           Row{{"--screen", "p.txt"}, "x : 1 1e-4940\nx : 2x +\n",
               "p.txt:2: the divisor \"2x +\": nothing follows the last \"+\" (term 2 of the polynomial) (divisor 1)\n"},
           Row{{"-"}, "# nothing but comments\n\n", "standard input: no problems in the file\n"},
           // The bad lines before a line too long are told, and the reading
           // ends at it.
           Row{{"p.txt"}, "x : y\n\n" + std::string(65537, '1') + "\nx : z\n",
               "p.txt:1: \"y\" is not a number (root 1)\np.txt:3: a line longer than 65536 characters\n"},
           Row{{"p.txt"}, std::string(65536, '#') + "\n", "p.txt: no problems in the file\n"},
           Row{{"missing.txt"}, "", "synthdiv: cannot open missing.txt: No such file or directory\n"},
           Row{{}, "", "synthdiv: no problem file given (a file, or - for standard input; try 'synthdiv sheet --help')\n"},
           Row{{"a.txt", "b.txt"}, "", "synthdiv: one problem file only: 'b.txt' is a second\n"},
           Row{{"--txt", "a.txt"}, "", "synthdiv: unknown option '--txt' for sheet (try 'synthdiv sheet --help')\n"},
           Row{{"a.txt", "--title"}, "", "synthdiv: --title needs a value after it\n"},
           // No address that runs a script or carries a page of its own.
           Row{{"--page", "javascript:alert(1)", "p.txt"}, "x - 1 : 1\n",
               "synthdiv: --page: 'javascript:alert(1)' is not an http://, https:// or file:// address\n"},
           Row{{"--page=data:text/html,<b>", "p.txt"}, "x - 1 : 1\n",
               "synthdiv: --page: 'data:text/html,<b>' is not an http://, https:// or file:// address\n"},
           Row{{"--page", "https://a.example/\x1b[2J", "p.txt"}, "x - 1 : 1\n",
               "synthdiv: --page: 'https://a.example/\\x1b[2J' is not an address: it holds a blank or a character "
               "outside ASCII\n"},
       }) {
    const CommandRun run = sheet(row.arguments, row.file);
    EXPECT_EQ(run.error, row.error);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.status, 2);
  }
}

// An input without end is refused at the bound it passes, with nothing
// written; the lines before it are still each told.
TEST(SheetCommand, AnEndlessInputIsRefusedAtItsBound) {
  struct Row {
    std::string line;  // the file's every line, for ever
    std::string error;
  };
  std::string many_roots = "5 :";
  for (int i = 0; i < 30000; ++i) many_roots += " 1";
  for (const Row& row : {
           Row{"1 2 : 3", "standard input: more than 100000 problems\n"},
           Row{"# " + std::string(4000, '.'), "standard input: more than 67108864 characters\n"},
           Row{many_roots, "standard input: more than 1000000 divisions\n"},
       }) {
    const CommandRun run = sheet({"-"}, [&](std::string_view, std::size_t) -> NextLine {
      return [&] { return FileLine{FileLine::Kind::kLine, row.line}; };
    });
    EXPECT_EQ(run.error, row.error);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.status, 2);
  }
}

TEST(SheetCommand, ChoosesTheFormAndTheTitle) {
  const std::string file = "x - 1 : 1\n";
  EXPECT_TRUE(sheet({"p.txt"}, file).output.starts_with("<!DOCTYPE html>"));
  EXPECT_NE(sheet({"--title=Quiz 3", "p.txt"}, file).output.find("<h1>Quiz 3</h1>"), std::string::npos);
  const CommandRun text = sheet({"p.txt", "--text", "--title", "Quiz\t3"}, file);
  EXPECT_EQ(text.status, 0);
  EXPECT_TRUE(text.output.starts_with("Quiz\\x093\nName: ")) << text.output;
  EXPECT_EQ(sheet({"--text", "p.txt"}, file).output.find("Column 1"), std::string::npos);
  EXPECT_NE(sheet({"--text", "--steps", "p.txt"}, file).output.find("Column 1"), std::string::npos);
}

// Each problem links to its practice view on the page; without a page the
// sheet has no link at all.
TEST(SheetCommand, LinksEachProblemToThePage) {
  const std::string file = "x^3 - 6x^2 + 11x - 6 : 2 2x - 1\nfactor: x^2 - 1\n";
  for (const bool text : {false, true}) {
    // The page's markup escapes the address; the text's holds it on a line.
    const std::string page = text ? "file:///s/" : "https://class.example/s?u=1&v=2";
    const std::string practice = page + "#practice=x%5E3%20-%206x%5E2%20+%2011x%20-%206:";
    std::vector<std::string_view> arguments = {"--page", page, "p.txt"};
    if (text) arguments.insert(arguments.begin(), "--text");
    const std::string out = sheet(arguments, file).output;
    const std::string key = out.substr(out.find("Answers: "));
    const auto shown = [&](const std::string& address) {
      return text ? "Practice: " + address + "\n"
                  : "Practice: <a href=\"" + worksheet_escaped(address) + "\">" + worksheet_escaped(address) + "</a>";
    };
    for (const std::string& address : {practice + "2", practice + "2x%20-%201", page + "#factor=x%5E2%20-%201"}) {
      EXPECT_NE(out.find(shown(address)), std::string::npos) << address << "\n" << out;
    }
    EXPECT_EQ(key.find("Practice"), std::string::npos);
    std::size_t links = 0;
    for (std::size_t at = 0; (at = out.find("Practice:", at)) != std::string::npos; ++at) ++links;
    EXPECT_EQ(links, 3u);
    EXPECT_EQ(sheet({text ? "--text" : "--steps", "p.txt"}, file).output.find("Practice"), std::string::npos);
  }
}

// The key is exact unless --screen asks for the screens, in both forms.
TEST(SheetCommand, TheKeyIsExactOrTheScreens) {
  const std::string file = "x^3 - 1 : 1/3\n";
  for (std::string_view form : {"--text", "--steps"}) {
    EXPECT_NE(sheet({form, "p.txt"}, file).output.find("-26/27"), std::string::npos) << form;
    const std::string screens = sheet({form, "--screen", "p.txt"}, file).output;
    EXPECT_EQ(screens.find("-26/27"), std::string::npos) << form;
    EXPECT_NE(screens.find(".9629629629"), std::string::npos) << form;
  }
  EXPECT_NE(sheet({"--help"}, "").output.find("--screen"), std::string::npos);
}

// A write that fails stops the sheet: nothing more is made or written.
TEST(SheetCommand, StopsAtAFailedWrite) {
  std::string file;
  for (int i = 0; i < 200; ++i) file += "x^3 - 6x^2 + 11x - 6 : 2 3\n";
  for (std::string_view form : {"--text", "--steps"}) {
    int writes = 0;
    const std::vector<std::string_view> arguments = {form, "p.txt"};
    const CommandResult result = run_sheet_command(
        arguments, [&](std::string_view, std::size_t longest) { return worksheet::text_lines(file, longest); },
        kGlyphs, kGlyphs, true, [&](std::string_view) { return ++writes < 3; });
    EXPECT_EQ(writes, 3) << form;
    EXPECT_EQ(result.error, "");
  }
}

}  // namespace
}  // namespace synthdiv::app
