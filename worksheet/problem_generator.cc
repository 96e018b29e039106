/*
 * Makes problems that a seed can reproduce and writes them as text. The settings are checked
 * first, so a request that cannot be met mostly fails before any drawing; then one search, fed by
 * one generator, is asked for problems until the count is reached or none is left. A result never
 * holds both problems and an error.
 */
#include "worksheet/problem_generator.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "division/screen_map.h"
#include "division/signed_terms.h"
#include "numtext/real.h"
#include "worksheet/problem_search.h"

namespace synthdiv::worksheet {
std::uint64_t SplitMix64::next() {
  // The state steps before it is mixed, since a state of 0 would mix to 0.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::int64_t SplitMix64::between(std::int64_t low, std::int64_t high) {
  // Unsigned arithmetic keeps the widest ranges from overflowing. For -3 to 3 the span is 7, and a
  // draw of 12 gives -3 + 12 % 7 = 2. `low` must not be above `high`, or the span wraps.
  const std::uint64_t span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low) + 1;
  if (span == 0) return static_cast<std::int64_t>(next());  // the whole 64-bit range
  // The largest multiple of span that 64 bits hold: draws at or above it
  // are thrown back.
  const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % span;
  std::uint64_t draw = next();
  while (draw >= limit) draw = next();
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + draw % span);
}

Generation generate_problems(const GeneratorSettings& settings) {
  Generation generation;
  if (settings.degree < 1 || settings.degree > kMostDegree) {
    generation.error = "the degree is from 1 to " + std::to_string(kMostDegree);
    return generation;
  }
  if (nonzero_between(settings.leading_low, settings.leading_high).empty()) {
    generation.error = "the leading coefficient cannot be 0";
    return generation;
  }
  const std::vector<std::int64_t> roots = nonzero_between(settings.root_low, settings.root_high);
  // The roots given may be the polynomial's own, so the larger count is enough: degree 3 with 5
  // roots needs 5 values, not 8.
  const auto needed = static_cast<std::size_t>(std::max(settings.degree, settings.roots));
  if (roots.size() < needed) {
    generation.error = "the range " + std::to_string(settings.root_low) + ".." + std::to_string(settings.root_high) +
                       " holds " + std::to_string(roots.size()) + (roots.size() == 1 ? " whole number" : " whole numbers") +
                       " other than 0, fewer than the " + std::to_string(needed) + " different roots asked for";
    return generation;
  }
  SplitMix64 random(settings.seed);
  // The search keeps references to both arguments, so they must outlive it. It also remembers what
  // it made, so one search has to serve the whole loop.
  ProblemSearch search(settings, random);
  for (int n = 0; n < settings.count; ++n) {
    std::optional<GeneratedProblem> problem = search.next();
    // The search gives nothing only once it is exhausted, so n is exactly how many problems fit.
    if (!problem) {
      const std::string degree = " of degree " + std::to_string(settings.degree);
      if (n == 0) {
        generation.error = "no problem" + degree + " with these ranges fits the screen's " +
                           std::to_string(division::kCoefficientWidth) + "-character fields; choose smaller ranges";
      } else if (n == 1) {
        generation.error = "only 1 problem" + degree + " fits these settings; ask for 1";
      } else {
        generation.error = "only " + std::to_string(n) + " different problems" + degree +
                           " fit these settings; ask for " + std::to_string(n) + " or fewer";
      }
      generation.problems.clear();
      return generation;
    }
    generation.problems.push_back(std::move(*problem));
  }
  return generation;
}

std::string problem_line(const GeneratedProblem& problem) {
  division::CoefficientList coefficients{};
  const auto count = static_cast<int>(problem.coefficients.size());
  for (int k = 0; k < count; ++k) {
    // Every coefficient fits a field, so the real holds it exactly.
    coefficients[static_cast<std::size_t>(k)] = static_cast<numtext::Real>(problem.coefficients[static_cast<std::size_t>(k)]);
  }
  std::string line = division::polynomial_text(coefficients, count) + " :";
  for (std::int64_t r : problem.roots) line += " " + std::to_string(r);
  return line;
}

}  // namespace synthdiv::worksheet
