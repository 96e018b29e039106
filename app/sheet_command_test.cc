#include "app/sheet_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/doubles/screen_rows.h"

namespace synthdiv::app {
namespace {

using console::screen_rows;

// The sheet command with a file read in memory.
CommandResult sheet(std::vector<std::string_view> arguments, const std::string& file_text) {
  const ReadFile read = [&](std::string_view path) {
    if (path == "missing.txt") return FileText{"", "cannot open missing.txt: No such file or directory"};
    return FileText{file_text, ""};
  };
  return run_sheet_command(arguments, read, screen_rows, screen_rows, true);
}

TEST(SheetCommand, ErrorsWriteNothingAndAreStatusTwo) {
  struct Row {
    std::vector<std::string_view> arguments;
    std::string file;
    std::string error;
  };
  for (const Row& row : {
           Row{{"p.txt"}, "x - 1 : 1\n\n1,5x : 1\nx : \x1b[2J\n",
               "p.txt:3: \"1,5x\" is not a number (term 1 of the polynomial)\n"
               "p.txt:4: \"\\x1b[2J\" is not a number (root 1)\n"},
           Row{{"-"}, "# nothing but comments\n\n", "standard input: no problems in the file\n"},
           Row{{"missing.txt"}, "", "synthdiv: cannot open missing.txt: No such file or directory\n"},
           Row{{}, "", "synthdiv: no problem file given (a file, or - for standard input; try 'synthdiv sheet --help')\n"},
           Row{{"a.txt", "b.txt"}, "", "synthdiv: one problem file only: 'b.txt' is a second\n"},
           Row{{"--txt", "a.txt"}, "", "synthdiv: unknown option '--txt' for sheet (try 'synthdiv sheet --help')\n"},
           Row{{"a.txt", "--title"}, "", "synthdiv: --title needs a value after it\n"},
       }) {
    const CommandResult result = sheet(row.arguments, row.file);
    EXPECT_EQ(result.error, row.error);
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.status, 2);
  }
}

TEST(SheetCommand, ChoosesTheFormAndTheTitle) {
  const std::string file = "x - 1 : 1\n";
  EXPECT_TRUE(sheet({"p.txt"}, file).output.starts_with("<!DOCTYPE html>"));
  EXPECT_NE(sheet({"--title=Quiz 3", "p.txt"}, file).output.find("<h1>Quiz 3</h1>"), std::string::npos);
  const CommandResult text = sheet({"p.txt", "--text", "--title", "Quiz\t3"}, file);
  EXPECT_EQ(text.status, 0);
  EXPECT_TRUE(text.output.starts_with("Quiz\\x093\nName: ")) << text.output;
  EXPECT_EQ(sheet({"--text", "p.txt"}, file).output.find("Column 1"), std::string::npos);
  EXPECT_NE(sheet({"--text", "--steps", "p.txt"}, file).output.find("Column 1"), std::string::npos);
}

}  // namespace
}  // namespace synthdiv::app
