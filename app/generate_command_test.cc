/*
 * Checks the generate command from its arguments to its text. Fixed seeds are compared with whole
 * expected files, so a change in the order of random draws or in the line format shows up here. A
 * second test reads generated files back with the problem reader and divides by each listed root,
 * which checks the mathematics without relying on fixed text. The last one pins the refusals,
 * including settings that allow fewer problems than asked for.
 */
#include "app/generate_command.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "division/screen_map.h"
#include "division/synthetic_division.h"
#include "numtext/canonical_text.h"
#include "tests/doubles/gathered_output.h"
#include "worksheet/problem_file.h"

namespace synthdiv::app {
namespace {

using worksheet::Problem;
using worksheet::ProblemFile;
using worksheet::read_problem_file;

// The clock is replaced by the constant 424242, so a run without --seed is repeatable and its seed
// can be looked for in the comment line.
CommandRun generate(std::vector<std::string_view> arguments) {
  return gathered([&](const WriteText& write) {
    return run_generate_command(arguments, [] { return std::uint64_t{424242}; }, write);
  });
}

// The same seed gives these files on every machine and with every
// compiler: only 64-bit integer arithmetic is behind them.
TEST(GenerateCommand, FixedSeedsGiveFixedFiles) {
  struct Row {
    std::vector<std::string_view> arguments;
    std::string file;
  };
  // Each expected file begins with the command spelled out in one fixed order, defaults included,
  // however the arguments were ordered: the row starting with --degree=7 still gets "generate 3
  // --seed" first. The first number after the colon is a root: for x^3 - 19x + 30 and 3, 27 - 57 +
  // 30 is 0. The seed 18446744073709551615 is the largest 64-bit value and must survive unchanged.
  for (const Row& row : {
           Row{{"5", "--seed", "1"},
               "# synthdiv generate 5 --seed 1 --degree 3 --roots 1 --range -5..5 --leading 1\n"
               "x^3 - 19x + 30 : 3\n"
               "x^3 + 11x^2 + 38x + 40 : -5\n"
               "x^3 - 3x^2 - 18x + 40 : -4\n"
               "x^3 + 2x^2 - 23x - 60 : 5\n"
               "x^3 + 6x^2 + 5x - 12 : -3\n"},
           Row{{"4", "--seed", "2026", "--degree", "5", "--roots", "2", "--range", "-4..6", "--leading", "-3..3"},
               "# synthdiv generate 4 --seed 2026 --degree 5 --roots 2 --range -4..6 --leading -3..3\n"
               "-2x^5 + 20x^4 - 30x^3 - 140x^2 + 152x + 240 : -1 -2\n"
               "-x^5 + 8x^4 - 7x^3 - 52x^2 + 44x + 80 : 5 -4\n"
               "-x^5 + 5x^4 + 7x^3 - 53x^2 + 18x + 72 : -3 2\n"
               "2x^5 - 10x^4 - 50x^3 + 130x^2 + 528x + 360 : -2 2\n"},
           Row{{"--degree=7", "3", "--seed=18446744073709551615", "--range=-9..9"},
               "# synthdiv generate 3 --seed 18446744073709551615 --degree 7 --roots 1 --range -9..9 --leading 1\n"
               "x^7 + 19x^6 + 63x^5 - 691x^4 - 4540x^3 - 1260x^2 + 35568x + 51840 : -5\n"
               "x^7 - 16x^6 + 16x^5 + 866x^4 - 3785x^3 - 7618x^2 + 69000x - 100800 : -6\n"
               "x^7 - 4x^6 - 78x^5 + 232x^4 + 1721x^3 - 4164x^2 - 9900x + 21600 : 8\n"},
           // Every problem these settings allow, each once.
           Row{{"3", "--seed", "5", "--degree", "1", "--roots", "3", "--range", "1..3", "--leading", "2"},
               "# synthdiv generate 3 --seed 5 --degree 1 --roots 3 --range 1..3 --leading 2\n"
               "2x - 6 : 3 1 2\n"
               "2x - 4 : 2 3 1\n"
               "2x - 2 : 1 3 2\n"},
           // Without --seed the clock's seed is the one written down.
           Row{{"1", "--degree", "2"},
               "# synthdiv generate 1 --seed 424242 --degree 2 --roots 1 --range -5..5 --leading 1\n"
               "x^2 + 8x + 15 : -5\n"},
       }) {
    const CommandRun result = generate(row.arguments);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.output, row.file);
  }
}

// Through the program's own reading and arithmetic: no two polynomials of
// a file alike, every first root leaves exactly 0, the roots of a line
// differ, and every number of every division fits its field on the screen.
// Wide ranges included, where few of all the roots one could draw fit.
TEST(GenerateCommand, EveryProblemIsNewDividesEvenlyAndFits) {
  // The number of problems must stand first in each row, because the check of the file's size
  // reads it from there.
  std::vector<std::vector<std::string>> settings = {
      {"12", "--seed", "7", "--degree", "3"},  // the README's example
      {"5", "--seed", "1", "--degree", "4", "--range", "-999..999"},
      {"40", "--seed", "2", "--degree", "7", "--range", "-999..999", "--leading", "-999..999", "--roots", "8"},
      {"40", "--seed", "3", "--degree", "2", "--range", "990..999", "--leading", "-9..9", "--roots", "6"},
  };
  // Adds fourteen settings, seven degrees with two choices of leading coefficient each. The degree
  // also serves as the seed, which keeps each run fixed.
  for (int degree = 1; degree <= 7; ++degree) {
    for (std::string leading : {"1", "-4..4"}) {
      const std::string degree_text = std::to_string(degree);
      // Of degree 1 with leading coefficient 1 there are 18, one a root.
      settings.push_back({degree == 1 ? "18" : "60", "--seed", degree_text, "--degree", degree_text, "--roots", "3",
                          "--range", "-9..9", "--leading", leading});
    }
  }
  for (const std::vector<std::string>& words : settings) {
    // These are views into the strings of the settings, which stay unchanged while the loop runs.
    const std::vector<std::string_view> arguments(words.begin(), words.end());
    const std::string context = testing::PrintToString(words);
    const CommandRun result = generate(arguments);
    // A failed run has no file worth reading, so the test stops here rather than report errors
    // that follow from the first.
    ASSERT_EQ(result.error, "") << context;
    // The whole output goes in, comment line included; the reader must pass over that line without
    // an error and without counting it as a problem.
    const ProblemFile file = read_problem_file(result.output);
    ASSERT_TRUE(file.errors.empty()) << context;
    ASSERT_EQ(file.problems.size(), static_cast<std::size_t>(std::stoi(words.front()))) << context;
    std::set<std::vector<numtext::Real>> polynomials;
    for (const Problem& problem : file.problems) {
      // Only the first `count` coefficients belong to the polynomial. The roots are left out of
      // the key, so the same polynomial listed with other roots would still count as a repeat.
      polynomials.insert({problem.coefficients.begin(), problem.coefficients.begin() + problem.count});
      const auto& roots = problem.roots;
      // A set drops repeats, so equal sizes mean that the roots on the line all differ.
      EXPECT_EQ(std::set<numtext::Real>(roots.begin(), roots.end()).size(), roots.size()) << "line " << problem.line;
      for (std::size_t r = 0; r < roots.size(); ++r) {
        // Made anew for each division, so that a fault found below belongs to this root alone.
        numtext::ArithmeticFaults faults;
        const division::Division done = division::divide(problem.coefficients, problem.count, roots[r], faults);
        EXPECT_EQ(faults.pending_code(), 0);
        // Only the first root is promised to divide evenly. In "2x - 6 : 3 1 2" the 3 leaves 0,
        // while 1 leaves 2 - 6 = -4.
        if (r == 0) {
          EXPECT_EQ(done.remainder(), 0) << "line " << problem.line;
        }
        for (int k = 0; k < problem.count; ++k) {
          // Coefficient, product and sum are measured as text, so a minus sign takes up a place
          // too. Dividing x^3 - 19x + 30 by the root 3 gives the products 3, 9 and -30 and the
          // sums 1, 3, -10 and 0.
          for (const numtext::Real& value : {problem.coefficients[static_cast<std::size_t>(k)],
                                             done.column(k).product, done.column(k).value}) {
            EXPECT_LE(numtext::canonical_number_text(value).size(), static_cast<std::size_t>(division::kCoefficientWidth))
                << context << " line " << problem.line;
          }
        }
      }
    }
    // Repeated polynomials would have merged in the set and made it smaller than the file.
    EXPECT_EQ(polynomials.size(), file.problems.size()) << context;
  }
}

TEST(GenerateCommand, MistakesNameTheBadText) {
  struct Row {
    std::vector<std::string_view> arguments;
    std::string error;
  };
  // The rows run from faults in a single word to settings that are valid alone but impossible
  // together. Seven different roots from 100..200 multiply to more than 100^7, which has 15
  // digits, so nothing fits 7 characters. With 997..999 and the leading coefficient 2, even the
  // smallest pair fails: 2 * 997 * 998 is 1990012, and dividing by a root needs the product
  // -1990012, eight characters with its sign. That leaves the three pairs with the leading
  // coefficient 1.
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
           // Fewer problems fit than are asked for: C(6, 2) pairs of roots;
           // three leads with one root; and only the pairs of 997..999 whose
           // product fits, with the leading coefficient 1.
           Row{{"16", "--degree", "2", "--range", "-3..3"},
               "only 15 different problems of degree 2 fit these settings; ask for 15 or fewer"},
           Row{{"7", "--degree", "1", "--range", "1..3", "--leading", "1..2"},
               "only 6 different problems of degree 1 fit these settings; ask for 6 or fewer"},
           Row{{"4", "--degree", "2", "--range", "997..999", "--leading", "1..2"},
               "only 3 different problems of degree 2 fit these settings; ask for 3 or fewer"},
           Row{{"2", "--degree", "1", "--range", "4..4"}, "only 1 problem of degree 1 fits these settings; ask for 1"},
           Row{{"3", "--sed", "4"}, "unknown option '--sed' for generate (try 'synthdiv generate --help')"},
       }) {
    const CommandRun result = generate(row.arguments);
    EXPECT_EQ(result.error, "synthdiv: " + row.error + "\n") << testing::PrintToString(row.arguments);
    // Holds for the generator's own refusals too: not even the comment line may have gone out
    // before the error is known.
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.status, 2);
  }
}

}  // namespace
}  // namespace synthdiv::app
