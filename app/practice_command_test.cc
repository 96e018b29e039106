/*
 * Checks how the words of the practice command become problems, help or a one-line refusal,
 * without running a drill. Each test goes through setup, which fixes the clock at 42, so problems
 * made without --seed are the same on every run and the seed can be matched in the opening line.
 */
#include "app/practice_command.h"

#include <gtest/gtest.h>

#include "app/command_line.h"

namespace synthdiv::app {
namespace {

PracticeSetup setup(std::vector<std::string_view> arguments) {
  return read_practice_command(arguments, [] { return std::uint64_t{42}; });
}

// The rows cover typed polynomials and roots as well as options, and terms and roots are counted
// from 1 in the messages. The last row types a real escape byte and expects it spelled out as
// visible characters, so that the message cannot steer a terminal.
TEST(PracticeCommand, AnArgumentThatDoesNotReadIsOneLine) {
  struct Row {
    std::vector<std::string_view> arguments;
    std::string error;
  };
  for (const Row& row : {
           Row{{"x^2 + 1,5x - 3", "2"}, "\"1,5x\" is not a number (term 2 of the polynomial)"},
           Row{{"x^2 - 1"}, "no root given"},
           Row{{"1 -6", "2y"}, "\"2y\" is not a number (root 1)"},
           Row{{"1 -6", "1e-5000"}, "\"1e-5000\": the exponent is less than -4932 (root 1)"},
           Row{{"1 -6", "2", "--degree", "3"},
               "--degree is for problems made to order, not for a polynomial given (try 'synthdiv practice --help')"},
           Row{{"--degree", "9"}, "\"9\" for --degree is not a degree from 1 to 7"},
           Row{{"--count", "0"}, "\"0\" for --count is not a number of problems from 1 to 1000"},
           Row{{"--seed", "-1"}, "\"-1\" for --seed is not a whole number from 0 to 18446744073709551615"},
           Row{{"--range", "5..-5"},
               "\"5..-5\" for --range is not a range LOW..HIGH of whole numbers from -999 to 999, such as -5..5"},
           Row{{"--frob"}, "unknown option '--frob' for practice (try 'synthdiv practice --help')"},
           Row{{"1", "\x1b[2J"}, "\"\\x1b[2J\" is not a number (root 1)"},
       }) {
    const PracticeSetup read = setup(row.arguments);
    // An ASSERT, because the next lines dereference the refusal.
    ASSERT_TRUE(read.refusal) << row.error;
    EXPECT_EQ(read.refusal->error, "synthdiv: " + row.error + "\n");
    EXPECT_EQ(read.refusal->status, kUsageStatus) << row.error;
    EXPECT_TRUE(read.problems.empty()) << row.error;
  }
}

// Help wins although a plain word and an unknown option stand beside it. The program's general
// usage text is held to the same 80 by 24 screen.
TEST(PracticeCommand, ItsOwnHelpFitsAScreen) {
  const PracticeSetup help = setup({"2", "--help", "--bogus"});
  EXPECT_TRUE(help.help);
  EXPECT_FALSE(help.refusal);
  for (const std::string& text : {practice_usage_text(), usage_text()}) {
    std::size_t lines = 0;
    // Each pass ends at a line feed, so end - start is the line's length without it, and the next
    // line starts one past it.
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
      ++lines;
      EXPECT_LE(end - start, 80u) << text.substr(start, end - start);
    }
    EXPECT_LE(lines, 24u) << text;
  }
}

TEST(PracticeCommand, TypedInOrMadeToOrder) {
  // Each root or divisor a division of its own; ax - b by b/a.
  const PracticeSetup typed = setup({"x^3 - 6x^2 + 11x - 6", "2", "2x - 1"});
  // 2x - 1 is divided by its root 1/2, which the problem shows as 0.5.
  ASSERT_FALSE(typed.refusal);
  ASSERT_EQ(typed.problems.size(), 2u);
  EXPECT_EQ(typed.problems[1].texts.root.magnitude, "0.5");
  EXPECT_EQ(typed.opening, "");

  // The clock's seed is printed, and asking for it again gives the same problems.
  const PracticeSetup clocked = setup({"--count", "3", "--roots", "2", "--degree", "2"});
  ASSERT_FALSE(clocked.refusal);
  EXPECT_EQ(clocked.opening,
            "These problems again: synthdiv practice --count 3 --seed 42 --degree 2 --roots 2 --range -5..5 "
            "--leading 1\n");
  // Three polynomials with two roots each make six problems.
  ASSERT_EQ(clocked.problems.size(), 6u);
  // The options come in another order, and --count is joined to its value by an equals sign;
  // neither may change the problems.
  const PracticeSetup again = setup({"--seed", "42", "--count=3", "--roots", "2", "--degree", "2"});
  ASSERT_EQ(again.problems.size(), 6u);
  for (std::size_t i = 0; i < again.problems.size(); ++i) {
    // Coefficients and root fix the whole division, so comparing these is enough. Degree 2 means
    // three coefficients.
    EXPECT_EQ(again.problems[i].division.coefficients, clocked.problems[i].division.coefficients);
    EXPECT_EQ(again.problems[i].division.root, clocked.problems[i].division.root);
    EXPECT_EQ(again.problems[i].division.coefficients.size(), 3u);
  }
  // The first root of each problem divides evenly.
  EXPECT_EQ(clocked.problems[0].division.values.back(), 0);
  // With no words at all the defaults apply: one polynomial with one root.
  EXPECT_EQ(setup({}).problems.size(), 1u);
}

}  // namespace
}  // namespace synthdiv::app
