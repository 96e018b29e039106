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
           Row{{"factor", "x^2 - 1"}, Action::kFactor, ""},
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

// The refusal as main writes it, to a terminal of either codeset: no
// control byte of the argument reaches it, C1 included.
TEST(CommandLine, RefusalEscapesEveryControlByteC1Included) {
  struct Row {
    std::string_view argument;
    std::string_view shown_in_utf8;
    std::string_view shown_elsewhere;
  };
  for (const Row& row : {
           Row{"\x7f\x01", "\\x7f\\x01", "\\x7f\\x01"},
           // C1 raw, as an 8-bit terminal honours it (0x9B is CSI) ...
           Row{"\x9b" "2J", "\\x9b2J", "\\x9b2J"},
           Row{"\x80\x9f\xa0", "\\x80\\x9f\xa0", "\\x80\\x9f\xa0"},
           // ... and encoded in UTF-8, as a UTF-8 terminal honours it.
           Row{"\xc2\x9b" "2J", "\\xc2\\x9b2J", "\\xc2\\x9b2J"},
           Row{"\xc2\x80\xc2\x9f", "\\xc2\\x80\\xc2\\x9f", "\\xc2\\x80\\xc2\\x9f"},
           // Other characters stay as typed. To a terminal that is not UTF-8,
           // a character with a byte that is C1 there is escaped whole; to a
           // UTF-8 one it is just a character (a minus sign, a dash).
           Row{"\xc2\xa0\xc3\xa9x", "\xc2\xa0\xc3\xa9x", "\xc2\xa0\xc3\xa9x"},
           Row{"\xe2\x80\x9b" "2J", "\xe2\x80\x9b" "2J", "\\xe2\\x80\\x9b2J"},
           Row{"\xe2\x88\x92" "6", "\xe2\x88\x92" "6", "\\xe2\\x88\\x926"},
           Row{"\xe9t\xe9", "\xe9t\xe9", "\xe9t\xe9"},  // Latin-1 text
           Row{"\xc2", "\xc2", "\xc2"},              // a character cut short
       }) {
    for (const bool utf8 : {true, false}) {
      const std::string_view shown = utf8 ? row.shown_in_utf8 : row.shown_elsewhere;
      EXPECT_EQ(message_for_terminal(refusal_text(row.argument), utf8),
                "synthdiv: unknown argument '" + std::string(shown) + "' (try 'synthdiv --help')\n")
          << testing::PrintToString(std::string(row.argument)) << (utf8 ? " in UTF-8" : " elsewhere");
    }
  }
}

}  // namespace
}  // namespace synthdiv::app
