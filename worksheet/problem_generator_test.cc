/*
 * Checks the random numbers against fixed values and the problem generator against a count made by
 * brute force. The count shares only the field width and the settings type with the generator: it
 * works out the field limit, the polynomials and the divisions again, so a mistake in the search's
 * bounds shows up as a different total. Each row of settings is then run twice, once for exactly
 * that many problems and once for one more.
 */
#include "worksheet/problem_generator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "division/screen_map.h"

namespace synthdiv::worksheet {
namespace {

TEST(SplitMix64, GivesThePublishedSequence) {
  SplitMix64 random(0);
  EXPECT_EQ(random.next(), 0xE220A8397B1DCDAFULL);
  EXPECT_EQ(random.next(), 0x6E789E6AA1B965F4ULL);
  EXPECT_EQ(random.next(), 0x06C45D188009454FULL);
}

TEST(SplitMix64, BetweenStaysInItsRangeAndReachesBothEnds) {
  SplitMix64 random(7);
  std::set<std::int64_t> seen;
  // With 7 values and 2000 draws, missing one by chance is all but impossible, and the fixed seed
  // makes each run the same.
  for (int i = 0; i < 2000; ++i) {
    const std::int64_t v = random.between(-3, 3);
    ASSERT_GE(v, -3);
    ASSERT_LE(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 7u);
  EXPECT_EQ(random.between(5, 5), 5);
}

// The widest magnitude a field shows, worked out here on its own.
std::int64_t widest() {
  // One character is left for the sign: a width of 4 would give 1000 - 1 = 999.
  std::int64_t most = 1;
  for (int i = 1; i < division::kCoefficientWidth; ++i) most *= 10;
  return most - 1;
}

bool within(std::int64_t v) { return v >= -widest() && v <= widest(); }

bool every_number_of_the_division_fits(const std::vector<std::int64_t>& coefficients, std::int64_t root) {
  std::int64_t value = 0;
  // Synthetic division: each value is the root times the value before, plus the next coefficient.
  // For 1 -6 11 -6 and root 2 the products are 0, 2, -8, 6 and the values 1, -4, 3, 0, the last
  // being the remainder.
  for (std::int64_t a : coefficients) {
    const std::int64_t product = root * value;
    value = product + a;
    if (!within(product) || !within(value)) return false;
  }
  return true;
}

// How many different problems the settings allow, by trying every leading
// coefficient with every set of roots.
int count_every_problem(const GeneratorSettings& s) {
  std::vector<std::int64_t> range;
  for (std::int64_t v = s.root_low; v <= s.root_high; ++v) {
    if (v != 0) range.push_back(v);
  }
  int count = 0;
  std::vector<std::int64_t> roots;
  std::function<void(std::int64_t, std::size_t)> choose = [&](std::int64_t lead, std::size_t from) {
    if (roots.size() == static_cast<std::size_t>(s.degree)) {
      std::vector<std::int64_t> coefficients = {lead};
      for (std::int64_t r : roots) {
        coefficients.push_back(0);
        // Multiplies by (x - r) in place, from the end so that coefficients[i - 1] is still the
        // old one: 1 -2 with r = 3 becomes 1 -5 6.
        for (std::size_t i = coefficients.size() - 1; i > 0; --i) coefficients[i] -= r * coefficients[i - 1];
      }
      for (std::int64_t c : coefficients) {
        if (!within(c)) return;
      }
      int fitting = 0;
      bool a_first = false;
      for (std::int64_t r : range) {
        if (!every_number_of_the_division_fits(coefficients, r)) continue;
        ++fitting;
        for (std::int64_t f : roots) a_first = a_first || f == r;
      }
      // A problem counts when at least one of its own roots can be shown dividing it and enough
      // values of the range fit for all the roots to be given.
      if (a_first && fitting >= s.roots) ++count;
      return;
    }
    for (std::size_t i = from; i < range.size(); ++i) {
      roots.push_back(range[i]);
      // Going on from i + 1 keeps the roots in increasing order, so each set is tried once and no
      // root repeats.
      choose(lead, i + 1);
      roots.pop_back();
    }
  };
  for (std::int64_t lead = s.leading_low; lead <= s.leading_high; ++lead) {
    if (lead != 0) choose(lead, 0);
  }
  return count;
}

// The generator finds every problem the settings allow, each once, and
// when asked for one more says how many there are: with more roots given
// than the degree (so one at least is no factor), and with the fields
// cutting the count short, or to nothing.
TEST(GenerateProblems, MakesEveryProblemThatFitsAndCountsThem) {
  struct Row {
    int degree;
    int roots;
    std::int64_t root_low, root_high, leading_low, leading_high;
  };
  // Each range must hold enough nonzero values for its degree and roots, and no row may allow
  // exactly one problem: both cases give messages other than those expected below.
  for (const Row& row : {
           Row{2, 1, -3, 3, 1, 1},
           Row{3, 2, -4, 4, -3, 3},
           Row{1, 8, -9, 9, -2, 2},
           Row{2, 6, -40, 40, 900, 910},
           Row{2, 5, 690, 760, 1, 2},
           Row{4, 1, 20, 40, 1, 3},
           Row{7, 8, -8, 8, 1, 2},
           Row{3, 4, 80, 110, 1, 1},
           Row{5, 3, -60, -30, 1, 1},
       }) {
    GeneratorSettings settings;
    settings.degree = row.degree;
    settings.roots = row.roots;
    settings.root_low = row.root_low;
    settings.root_high = row.root_high;
    settings.leading_low = row.leading_low;
    settings.leading_high = row.leading_high;
    settings.seed = 11;
    const int all = count_every_problem(settings);
    const std::string context = "degree " + std::to_string(row.degree) + ", " + std::to_string(row.roots) +
                                " roots, " + std::to_string(row.root_low) + ".." + std::to_string(row.root_high) +
                                ": " + std::to_string(all) + " problems";
    if (all > 0) {
      settings.count = all;
      const Generation every = generate_problems(settings);
      EXPECT_EQ(every.error, "") << context;
      std::set<std::vector<std::int64_t>> polynomials;
      for (const GeneratedProblem& problem : every.problems) polynomials.insert(problem.coefficients);
      // As many different polynomials as the count found means that none was missed and none
      // repeated.
      EXPECT_EQ(polynomials.size(), static_cast<std::size_t>(all)) << context;
    }
    // One more than exist forces the search to run dry, so the number in its message must match
    // the count.
    settings.count = all + 1;
    const Generation more = generate_problems(settings);
    const std::string degree = " of degree " + std::to_string(row.degree);
    EXPECT_EQ(more.error, all == 0 ? "no problem" + degree + " with these ranges fits the screen's " +
                                         std::to_string(division::kCoefficientWidth) +
                                         "-character fields; choose smaller ranges"
                                   : "only " + std::to_string(all) + " different problems" + degree +
                                         " fit these settings; ask for " + std::to_string(all) + " or fewer")
        << context;
    // The problems made before the search ran dry are not handed back with the error.
    EXPECT_TRUE(more.problems.empty()) << context;
  }
}

}  // namespace
}  // namespace synthdiv::worksheet
