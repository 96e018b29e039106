#include "app/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace synthdiv::app {
namespace {

using Action = CommandLine::Action;

CommandLine read(std::vector<std::string_view> arguments) { return read_command_line(arguments); }

TEST(CommandLine, WhatEachLineAsksFor) {
  struct Row {
    std::vector<std::string_view> arguments;
    Action action;
    std::string_view refused;
  };
  for (const Row& row : {
           Row{{}, Action::kRun, ""},
           Row{{"--help"}, Action::kHelp, ""},
           Row{{"--version"}, Action::kVersion, ""},
           Row{{"--version", "--help"}, Action::kHelp, ""},
           Row{{"-h"}, Action::kHelp, ""},
           Row{{"-V"}, Action::kVersion, ""},
           // Near misses are refused, not guessed at.
           Row{{"-v"}, Action::kRefuse, "-v"},
           Row{{"--hel"}, Action::kRefuse, "--hel"},
           Row{{""}, Action::kRefuse, ""},
           Row{{"--help", "3"}, Action::kRefuse, "3"},
           Row{{"x", "y"}, Action::kRefuse, "x"},
           Row{{"--steps"}, Action::kRun, ""},
           Row{{"--steps", "--help"}, Action::kHelp, ""},
           // A command is the first word only.
           Row{{"--steps", "divide"}, Action::kRefuse, "divide"},
           Row{{"divide"}, Action::kDivide, ""},
           Row{{"sheet", "--help"}, Action::kSheet, ""},
           Row{{"generate", "12"}, Action::kGenerate, ""},
           Row{{"--help", "sheet"}, Action::kRefuse, "sheet"},
       }) {
    const CommandLine line = read(row.arguments);
    EXPECT_EQ(line.action, row.action) << testing::PrintToString(row.arguments);
    EXPECT_EQ(line.refused, row.refused) << testing::PrintToString(row.arguments);
  }
}

TEST(CommandLine, StepsAndTheDivideCommandsOwnWords) {
  EXPECT_TRUE(read({"--steps"}).steps);
  EXPECT_FALSE(read({}).steps);
  const CommandLine divide = read({"divide", "--steps", "x - 1", "-2", "--help"});
  EXPECT_EQ(divide.command_arguments, (std::vector<std::string_view>{"--steps", "x - 1", "-2", "--help"}));
}

TEST(CommandLine, RefusalIsOneLineNamingTheArgumentWithoutItsControlBytes) {
  const std::string text = refusal_text("--x\x1b[2J\n");
  EXPECT_EQ(text, "synthdiv: unknown argument '--x\\x1b[2J\\x0a' (try 'synthdiv --help')\n");
}

TEST(CommandLine, RefusalEscapesEveryControlByteC1Included) {
  struct Row {
    std::string_view argument;
    std::string_view shown;
  };
  for (const Row& row : {
           Row{"\x7f\x01", "\\x7f\\x01"},
           // C1 raw, as an 8-bit terminal honours it (0x9B is CSI) ...
           Row{"\x9b" "2J", "\\x9b2J"},
           Row{"\x80\x9f\xa0", "\\x80\\x9f\xa0"},
           // ... and encoded in UTF-8, as a UTF-8 terminal honours it.
           Row{"\xc2\x9b" "2J", "\\xc2\\x9b2J"},
           Row{"\xc2\x80\xc2\x9f", "\\xc2\\x80\\xc2\\x9f"},
           // Other characters stay as typed, unless a byte of theirs would be
           // C1 to a Latin-1 terminal; then the whole character is escaped.
           Row{"\xc2\xa0\xc3\xa9x", "\xc2\xa0\xc3\xa9x"},
           Row{"\xe2\x80\x9b" "2J", "\\xe2\\x80\\x9b2J"},
           Row{"\xe9t\xe9", "\xe9t\xe9"},  // Latin-1 text
           Row{"\xc2", "\xc2"},              // a character cut short
       }) {
    EXPECT_EQ(refusal_text(row.argument),
              "synthdiv: unknown argument '" + std::string(row.shown) + "' (try 'synthdiv --help')\n")
        << testing::PrintToString(std::string(row.argument));
  }
}


}  // namespace
}  // namespace synthdiv::app
