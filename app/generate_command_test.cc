#include "app/generate_command.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "division/screen_map.h"
#include "division/synthetic_division.h"
#include "numtext/canonical_text.h"
#include "worksheet/problem_file.h"

namespace synthdiv::app {
namespace {

using worksheet::Problem;
using worksheet::ProblemFile;
using worksheet::read_problem_file;

CommandResult generate(std::vector<std::string_view> arguments) {
  return run_generate_command(arguments, [] { return std::uint64_t{424242}; });
}

// The same seed gives these files on every machine and with every
// compiler: only 64-bit integer arithmetic is behind them.
TEST(GenerateCommand, FixedSeedsGiveFixedFiles) {
  struct Row {
    std::vector<std::string_view> arguments;
    std::string file;
  };
  for (const Row& row : {
           Row{{"5", "--seed", "1"},
               "# synthdiv generate 5 --seed 1 --degree 3 --roots 1 --range -5..5 --leading 1\n"
               "x^3 - x^2 - 16x + 16 : 1\n"
               "x^3 - x^2 - 14x + 24 : -4\n"
               "x^3 + 10x^2 + 31x + 30 : -5\n"
               "x^3 + 8x^2 + 19x + 12 : -1\n"
               "x^3 - 3x^2 - 6x + 8 : 1\n"},
           Row{{"4", "--seed", "2026", "--degree", "5", "--roots", "2", "--range", "-4..6", "--leading", "-3..3"},
               "# synthdiv generate 4 --seed 2026 --degree 5 --roots 2 --range -4..6 --leading -3..3\n"
               "x^5 - 15x^4 + 65x^3 + 15x^2 - 666x + 1080 : -3 -4\n"
               "-x^5 + 11x^4 - 37x^3 + 29x^2 + 38x - 40 : 4 -3\n"
               "-2x^5 + 14x^4 + 6x^3 - 158x^2 + 92x + 240 : -3 6\n"
               "x^5 - 13x^4 + 47x^3 + x^2 - 216x + 180 : 5 2\n"},
           Row{{"--degree=7", "3", "--seed=18446744073709551615", "--range=-9..9"},
               "# synthdiv generate 3 --seed 18446744073709551615 --degree 7 --roots 1 --range -9..9 --leading 1\n"
               "x^7 - 9x^6 - 9x^5 + 201x^4 - 156x^3 - 996x^2 + 704x + 1344 : -1\n"
               "x^7 + 11x^6 - 17x^5 - 367x^4 + 88x^3 + 3308x^2 - 144x - 8064 : -3\n"
               "x^7 + x^6 - 128x^5 + 22x^4 + 4957x^3 - 4559x^2 - 53214x + 52920 : 5\n"},
           Row{{"3", "--seed", "5", "--degree", "1", "--roots", "3", "--range", "1..3", "--leading", "2"},
               "# synthdiv generate 3 --seed 5 --degree 1 --roots 3 --range 1..3 --leading 2\n"
               "2x - 6 : 3 2 1\n"
               "2x - 4 : 2 3 1\n"
               "2x - 4 : 2 3 1\n"},
           // Without --seed the clock's seed is the one written down.
           Row{{"1", "--degree", "2"},
               "# synthdiv generate 1 --seed 424242 --degree 2 --roots 1 --range -5..5 --leading 1\n"
               "x^2 - 16 : -4\n"},
       }) {
    const CommandResult result = generate(row.arguments);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.output, row.file);
  }
}

// Through the program's own reading and arithmetic: every first root
// leaves exactly 0, the roots of a line differ, and every number of every
// division fits its field on the screen.
TEST(GenerateCommand, EveryFirstRootDividesEvenlyAndEveryNumberFits) {
  for (int degree = 1; degree <= 7; ++degree) {
    for (std::string_view leading : {"1", "-4..4"}) {
      const std::string degree_text = std::to_string(degree);
      const CommandResult result = generate({"60", "--seed", degree_text, "--degree", degree_text, "--roots", "3",
                                             "--range", "-9..9", "--leading", leading});
      ASSERT_EQ(result.error, "");
      const ProblemFile file = read_problem_file(result.output);
      ASSERT_TRUE(file.errors.empty());
      ASSERT_EQ(file.problems.size(), 60u);
      for (const Problem& problem : file.problems) {
        ASSERT_EQ(problem.count, degree + 1);
        EXPECT_EQ(std::set<numtext::Real>(problem.roots.begin(), problem.roots.end()).size(), 3u);
        for (std::size_t r = 0; r < problem.roots.size(); ++r) {
          numtext::ArithmeticFaults faults;
          const division::Division done =
              division::divide(problem.coefficients, problem.count, problem.roots[r], faults);
          EXPECT_EQ(faults.pending_code(), 0);
          if (r == 0) {
            EXPECT_EQ(done.remainder(), 0) << "line " << problem.line;
          }
          for (int k = 0; k < problem.count; ++k) {
            for (const numtext::Real& value : {problem.coefficients[static_cast<std::size_t>(k)],
                                               done.column(k).product, done.column(k).value}) {
              EXPECT_LE(numtext::canonical_number_text(value).size(), static_cast<std::size_t>(division::kCoefficientWidth)) << "line " << problem.line;
            }
          }
        }
      }
    }
  }
}

TEST(GenerateCommand, MistakesNameTheBadText) {
  struct Row {
    std::vector<std::string_view> arguments;
    std::string error;
  };
  for (const Row& row : {
           Row{{}, "no number of problems given (try 'synthdiv generate --help')"},
           Row{{"0"}, "\"0\" is not a number of problems from 1 to 100000"},
           Row{{"12x"}, "\"12x\" is not a number of problems from 1 to 100000"},
           Row{{"3", "4"}, "one number of problems only: \"4\" is a second"},
           Row{{"3", "--seed"}, "--seed needs a value after it"},
           Row{{"3", "--seed", "-1"}, "\"-1\" for --seed is not a whole number from 0 to 18446744073709551615"},
           Row{{"3", "--seed", "18446744073709551616"},
               "\"18446744073709551616\" for --seed is not a whole number from 0 to 18446744073709551615"},
           Row{{"3", "--degree", "8"}, "\"8\" for --degree is not a degree from 1 to 7"},
           Row{{"3", "--degree=0"}, "\"0\" for --degree is not a degree from 1 to 7"},
           Row{{"3", "--roots", "1.5"}, "\"1.5\" for --roots is not a number of roots from 1 to 8"},
           Row{{"3", "--range", "5"},
               "\"5\" for --range is not a range LOW..HIGH of whole numbers from -999 to 999, such as -5..5"},
           Row{{"3", "--range", "5..-5"},
               "\"5..-5\" for --range is not a range LOW..HIGH of whole numbers from -999 to 999, such as -5..5"},
           Row{{"3", "--leading", "a..b"},
               "\"a..b\" for --leading is not a whole number or a range LOW..HIGH from -999 to 999, such as 1..3"},
           Row{{"3", "--leading", "0"}, "the leading coefficient cannot be 0"},
           Row{{"3", "--range", "-1..1", "--degree", "3"},
               "the range -1..1 holds 2 whole numbers other than 0, fewer than the 3 different roots asked for"},
           Row{{"3", "--range", "4..4", "--degree", "2"},
               "the range 4..4 holds 1 whole number other than 0, fewer than the 2 different roots asked for"},
           Row{{"3", "--degree", "7", "--range", "100..200"},
               "no problem of degree 7 with these ranges fits the screen's 7-character fields; choose smaller ranges"},
           Row{{"3", "--sed", "4"}, "unknown option '--sed' for generate (try 'synthdiv generate --help')"},
       }) {
    const CommandResult result = generate(row.arguments);
    EXPECT_EQ(result.error, "synthdiv: " + row.error + "\n") << testing::PrintToString(row.arguments);
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.status, 2);
  }
}

}  // namespace
}  // namespace synthdiv::app
