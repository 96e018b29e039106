#include "app/command_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/divide_command.h"
#include "app/factor_command.h"
#include "app/generate_command.h"
#include "app/sheet_command.h"
#include "tests/doubles/gathered_output.h"

namespace synthdiv::app {
namespace {

// One option without a value and one with, enough to reach each branch of the reader.
constexpr KnownOption kKnown[] = {{"--steps"}, {"--title", true}};

TEST(CommandWords, OneRuleForEveryCommand) {
  struct Row {
    std::vector<std::string_view> arguments;
    std::vector<std::string_view> words;
    std::string title;  // "-" when none was given
    bool steps = false;
    bool help = false;
    std::string error;
  };
  for (const Row& row : {
           // "-2" and "-" are words although they begin with a dash, and the words keep their
           // order when the option between them is taken out.
           Row{{"x - 1", "--steps", "-2", "-"}, {"x - 1", "-2", "-"}, "-", true, false, ""},
           Row{{"--title", "--steps", "a"}, {"a"}, "--steps", false, false, ""},  // a value may look like an option
           Row{{"--title=Quiz 3", "--title", "Quiz 4"}, {}, "Quiz 4", false, false, ""},
           Row{{"--", "--steps", "-h"}, {"--steps", "-h"}, "-", false, false, ""},
           Row{{"a", "--bogus", "-h"}, {"a"}, "-", false, true, ""},  // help wins over any mistake
           Row{{"--help"}, {}, "-", false, true, ""},
           Row{{"a", "--bogus", "--x"}, {"a"}, "-", false, false,
               "unknown option '--bogus' for sheet (try 'synthdiv sheet --help')"},
           Row{{"a", "--title"}, {"a"}, "-", false, false, "--title needs a value after it"},
           Row{{"--steps=yes"}, {}, "-", false, false, "--steps takes no value"},
       }) {
    // The name "sheet" only goes into the error text; the options known here are those of kKnown.
    const CommandWords read = read_command_words("sheet", row.arguments, kKnown);
    const std::string context = testing::PrintToString(row.arguments);
    EXPECT_EQ(read.words, row.words) << context;
    // "-" stands for a title that was not given, which an empty string could not tell apart from
    // an empty title.
    EXPECT_EQ(std::string(read.value("--title").value_or("-")), row.title) << context;
    EXPECT_EQ(read.has("--steps"), row.steps) << context;
    EXPECT_EQ(read.help, row.help) << context;
    EXPECT_EQ(read.error, row.error) << context;
  }
}

// Each command answers --help with its own text, and every help text fits
// a 25-row screen with the prompt under it.
TEST(CommandWords, EveryHelpIsItsCommandsAndFitsAScreen) {
  // Help is answered before a polynomial is asked for, so neither words nor a filled glyph table
  // are needed.
  const auto divide = gathered([](const WriteText& write) {
    return run_divide_command(std::vector<std::string_view>{"-h"}, console::GlyphTable{}, write);
  });
  EXPECT_EQ(divide.output, divide_usage_text());
  EXPECT_TRUE(divide.output.starts_with("Usage: synthdiv divide"));
  const auto generate = gathered([](const WriteText& write) {
    return run_generate_command(std::vector<std::string_view>{"--help", "--bogus"}, [] { return 0; }, write);
  });
  EXPECT_EQ(generate.output, generate_usage_text());
  // The word "x" before --help must not be taken up as a polynomial: the command has to look at
  // help first.
  const auto factor = gathered([](const WriteText& write) {
    return run_factor_command(std::vector<std::string_view>{"x", "--help"}, console::GlyphTable{},
                              division::kUtf8Signs, write);
  });
  EXPECT_EQ(factor.output, factor_usage_text());
  for (const std::string& text :
       {usage_text(), divide_usage_text(), sheet_usage_text(), generate_usage_text(), factor_usage_text()}) {
    std::size_t lines = 0;
    // Each round measures one line in bytes, without its line feed: "ab\ncd\n" gives lengths 2 and
    // 2, and two lines. Text after the last line feed would not be counted, so this relies on
    // usage texts ending in one.
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
      ++lines;
      EXPECT_LE(end - start, 80u) << text.substr(start, end - start);
    }
    // 24 lines leave the last of the 25 rows for the prompt.
    EXPECT_LE(lines, 24u) << text;
  }
}

TEST(CommandWords, EachCommandsMistakesPointToItsOwnHelp) {
  for (const char* command : {"divide", "sheet", "generate", "factor"}) {
    // The word "1" alone would earn divide a complaint about a missing root, so the expected line
    // also shows that a wrong option is reported before the words are judged.
    const std::vector<std::string_view> arguments = {"1", "--bogus"};
    const std::string expected =
        "synthdiv: unknown option '--bogus' for " + std::string(command) + " (try 'synthdiv " + command + " --help')\n";
    // Accepts and drops whatever is written, as only the result is compared.
    const WriteText write = [](std::string_view) { return true; };
    // The default has no error and status 0, so a command added to the list without a branch below
    // fails the test instead of passing unrun.
    CommandResult result;
    // The string_view makes == compare characters; two plain char pointers would be compared by
    // address.
    if (std::string_view(command) == "divide") result = run_divide_command(arguments, console::GlyphTable{}, write);
    if (std::string_view(command) == "sheet") result = run_sheet_command(arguments, {}, {}, {}, true, write);
    if (std::string_view(command) == "generate") result = run_generate_command(arguments, [] { return 0; }, write);
    if (std::string_view(command) == "factor") {
      result = run_factor_command(arguments, console::GlyphTable{}, division::kUtf8Signs, write);
    }
    EXPECT_EQ(result.error, expected);
    EXPECT_EQ(result.status, kUsageStatus);
  }
  // "--" ends the options in every command; generate took it for one.
  const auto generated = gathered([](const WriteText& write) {
    return run_generate_command(std::vector<std::string_view>{"--seed", "1", "--", "2"}, [] { return 0; }, write);
  });
  EXPECT_EQ(generated.status, 0);
}

}  // namespace
}  // namespace synthdiv::app
