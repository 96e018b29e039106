/*
 * Holds the candidate lists and the screen to results worked out another way. The lists are
 * compared with hand-written orders and with a plain double loop over divisors, and the screen
 * with exact evaluation of its candidates on random polynomials. The divisors function has a test
 * of its own, since the double loop relies on it.
 */
#include "division/root_candidates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "division/root_screen.h"
#include "exact/rational_text.h"

namespace synthdiv::division {
namespace {

using exact::Rational;

std::string texts(const std::vector<Candidate>& candidates) {
  std::string text;
  for (const Candidate& c : candidates) text += (text.empty() ? "" : " ") + exact::fraction_text(c.value());
  return text;
}

// The signs of the ends play no part, as -4 shows, and fractions go by size rather than by
// denominator: 1/6 comes before 1/2.
TEST(RootCandidates, TheOrderTheyAreTriedIn) {
  EXPECT_EQ(texts(root_candidates(6, 2)), "1 -1 2 -2 3 -3 6 -6 1/2 -1/2 3/2 -3/2");
  EXPECT_EQ(texts(root_candidates(-4, 1)), "1 -1 2 -2 4 -4");
  EXPECT_EQ(texts(root_candidates(1, 6)), "1 -1 1/6 -1/6 1/3 -1/3 1/2 -1/2");
}

// Against the theorem itself: every p dividing the constant term over every
// q dividing the leading coefficient, brought to lowest terms, each once.
TEST(RootCandidates, EveryCandidateOfTheTheoremOnce) {
  for (const auto& [constant, leading] : std::vector<std::pair<std::int64_t, std::int64_t>>{
           {6, 2}, {-12, 18}, {720720, 720720}, {1, 1}, {-999999937, 1}, {735134400, 5040}, {30, 77}}) {
    std::vector<Candidate> expected;
    for (std::int64_t p : divisors(std::llabs(constant))) {
      for (std::int64_t q : divisors(std::llabs(leading))) {
        // A pair with a common factor reduces to another pair of these loops: for 6 and 2, 2/2 is
        // 1/1 again.
        if (std::gcd(p, q) != 1) continue;
        expected.push_back({p, q});
        expected.push_back({-p, q});
      }
    }
    std::vector<Candidate> listed = root_candidates(constant, leading);
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end(), tried_before)) << constant << " " << leading;
    // Distinct fractions have distinct values, so sorting by value gives both lists one definite
    // order, and a candidate missing or listed twice breaks the equality. The check of the trial
    // order has to come before this sort.
    const auto by_value = [](const Candidate& c, const Candidate& d) { return c.value() < d.value(); };
    std::sort(expected.begin(), expected.end(), by_value);
    std::sort(listed.begin(), listed.end(), by_value);
    EXPECT_EQ(listed, expected) << constant << " " << leading;
  }
}

TEST(RootCandidates, Divisors) {
  EXPECT_EQ(divisors(1), (std::vector<std::int64_t>{1}));
  EXPECT_EQ(divisors(12), (std::vector<std::int64_t>{1, 2, 3, 4, 6, 12}));
  EXPECT_EQ(divisors(999999937), (std::vector<std::int64_t>{1, 999999937}));  // a prime
  // 2^6 * 3^3 * 5^2 * 7 * 11 * 13 * 17, so 7 * 4 * 3 * 2^4 = 1344 divisors.
  EXPECT_EQ(divisors(735134400).size(), 1344u);
}

// The screen never rules out a root: polynomials made from random rational
// roots and a random factor without any, whose candidates are all tried
// exactly, against the screen's.
TEST(RootScreen, LeavesEveryRootAndRulesOutMost) {
  std::mt19937_64 engine(7);
  const auto pick = [&engine](int lowest, int highest) { return std::uniform_int_distribution<int>(lowest, highest)(engine); };
  std::size_t candidates_seen = 0;
  std::size_t plausible_seen = 0;
  for (int round = 0; round < 300; ++round) {
    std::vector<Rational> p{1};
    const auto times = [&p](const std::vector<Rational>& factor) {
      std::vector<Rational> product(p.size() + factor.size() - 1);
      for (std::size_t i = 0; i < p.size(); ++i) {
        for (std::size_t j = 0; j < factor.size(); ++j) product[i + j] += p[i] * factor[j];
      }
      p = product;
    };
    // Setting the lowest bit keeps the constant term odd and so never 0, as candidate_set
    // requires. The ends stay within 9 digits: at most 6^5 * 40 = 311040 leading and 13^5 * 51 =
    // 18935943 constant.
    for (int k = pick(1, 5); k > 0; --k) times({pick(1, 6), pick(-12, 12) | 1});
    times({pick(1, 40), pick(-40, 40), pick(-50, 50) | 1});
    // Dividing out the common factor of the whole coefficients.
    exact::BigInteger common = 0;
    // Starting from 0 works because gcd(0, a) is |a|.
    for (const Rational& a : p) common = boost::multiprecision::gcd(common, a.numerator());
    for (Rational& a : p) a /= Rational(common);

    const std::vector<Candidate> all = root_candidates(p.back().numerator().convert_to<std::int64_t>(),
                                                       p.front().numerator().convert_to<std::int64_t>());
    const std::vector<Candidate> plausible = plausible_roots(p);
    for (const Candidate& c : all) {
      Rational value = 0;
      // Horner's rule in exact fractions, from the highest power down, so the test against 0 has
      // no rounding.
      for (const Rational& a : p) value = value * c.value() + a;
      if (value != 0) continue;
      EXPECT_NE(std::find(plausible.begin(), plausible.end(), c), plausible.end()) << texts({c});
    }
    EXPECT_TRUE(std::is_sorted(plausible.begin(), plausible.end(), tried_before));
    // Totals over all rounds, since a single polynomial may keep a larger share.
    candidates_seen += all.size();
    plausible_seen += plausible.size();
  }
  // What the screen is for: most candidates need no division.
  EXPECT_LT(plausible_seen * 4, candidates_seen);
}

}  // namespace
}  // namespace synthdiv::division
