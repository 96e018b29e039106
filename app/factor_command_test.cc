/*
 * Runs the factor command in memory and checks its output, error text and status. The factor
 * helper gathers what the command writes through its callback, so no terminal or process is
 * needed. One table holds refused arguments with their exact messages; the other test gives one
 * polynomial three ways and expects the same factored line.
 */
#include "app/factor_command.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/doubles/gathered_output.h"

namespace synthdiv::app {
namespace {

CommandRun factor(std::vector<std::string_view> arguments) {
  return gathered([&](const WriteText& write) {
    return run_factor_command(arguments, console::GlyphTable{}, division::kUtf8Signs, write);
  });
}

// As divide refuses: one line on standard error, nothing on standard
// output, status 2.
TEST(FactorCommand, RefusalsAreOneLineAndStatusTwo) {
  struct Row {
    std::vector<std::string_view> arguments;
    const char* error;
  };
  // Each row holds the message without the "synthdiv: " prefix and the newline, which the check
  // adds. Coefficients count from 1, so "1 abc" fails at coefficient 2; 1234567890 has ten digits,
  // one over the limit.
  for (const Row& row : {
           Row{{}, "no polynomial given (try 'synthdiv factor --help')"},
           Row{{"5"}, "5 is a constant: there is nothing to factor"},
           Row{{"0x^2 + 0"}, "the polynomial is 0: every number is a root"},
           Row{{"1 abc"}, "\"abc\" is not a number (coefficient 2 of the polynomial)"},
           Row{{"x^8 + 1"}, "degree 8 is more than the 7 the screen holds"},
           Row{{"x^2", "-", "1"}, "factor takes one polynomial, in quotes if it has blanks: '-' is one too many"},
           Row{{"--exact", "x"}, "unknown option '--exact' for factor (try 'synthdiv factor --help')"},
           Row{{"--steps=1", "x"}, "--steps takes no value"},
           Row{{"1 0 1234567890"}, "the constant term, in whole numbers, has more than the 9 digits whose divisors "
                                   "factor lists: 1234567890"},
       }) {
    const CommandRun result = factor(row.arguments);
    EXPECT_EQ(result.output, "") << row.error;
    EXPECT_EQ(result.error, "synthdiv: " + std::string(row.error) + "\n");
    EXPECT_EQ(result.status, kUsageStatus) << row.error;
  }
}

TEST(FactorCommand, AnswersWholeWithOrWithoutSteps) {
  // "-x^3 + 1" is the polynomial, not an option; "--" ends the options.
  for (const std::vector<std::string_view>& arguments :
       {std::vector<std::string_view>{"-x^3 + 1"}, {"--steps", "-x^3 + 1"}, {"--", "-x^3 + 1"}}) {
    const CommandRun result = factor(arguments);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.error, "");
    EXPECT_NE(result.output.find("-x^3 + 1 = -(x - 1)(x^2 + x + 1)\n"), std::string::npos) << result.output;
    // Checked both ways: the column text must appear with --steps and must be absent from the two
    // other runs.
    EXPECT_EQ(result.output.find("Column 1:") != std::string::npos, arguments.front() == "--steps");
  }
}

}  // namespace
}  // namespace synthdiv::app
