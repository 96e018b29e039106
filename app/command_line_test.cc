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
           // Near misses are refused, not guessed at.
           Row{{"-h"}, Action::kRefuse, "-h"},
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
  EXPECT_EQ(text, "synthdiv: unknown argument '--x?[2J?' (try 'synthdiv --help')\n");
}


}  // namespace
}  // namespace synthdiv::app
