#include "worksheet/problem_generator.h"

#include <algorithm>
#include <limits>

#include "division/screen_map.h"
#include "division/signed_terms.h"
#include "numtext/real.h"

namespace synthdiv::worksheet {
namespace {

// The widest whole number a field of the screen shows in full, with its
// sign: as many nines as the field holds after the sign.
constexpr std::int64_t field_limit() {
  std::int64_t limit = 0;
  for (int i = 1; i < division::kCoefficientWidth; ++i) limit = limit * 10 + 9;
  return limit;
}
constexpr std::int64_t kFieldLimit = field_limit();
// Redraws of one problem before the settings are judged impossible: a
// problem that fits is rarely further off than a few dozen.
constexpr int kAttempts = 10'000;

std::vector<std::int64_t> nonzero_between(std::int64_t low, std::int64_t high) {
  std::vector<std::int64_t> values;
  for (std::int64_t v = low; v <= high; ++v) {
    if (v != 0) values.push_back(v);
  }
  return values;
}

// `count` different values of `pool`, in random order (the first steps of
// a Fisher-Yates shuffle).
std::vector<std::int64_t> pick_distinct(SplitMix64& random, std::vector<std::int64_t> pool, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const auto j = static_cast<std::size_t>(random.between(static_cast<std::int64_t>(i),
                                                           static_cast<std::int64_t>(pool.size() - 1)));
    std::swap(pool[i], pool[j]);
  }
  pool.resize(count);
  return pool;
}

bool fits(std::int64_t value) { return value >= -kFieldLimit && value <= kFieldLimit; }

// lead * (x - r1)(x - r2)..., or nothing when a coefficient would not fit.
bool expand(std::int64_t lead, const std::vector<std::int64_t>& roots, std::vector<std::int64_t>& coefficients) {
  coefficients = {lead};
  for (std::int64_t r : roots) {
    coefficients.push_back(0);
    for (std::size_t i = coefficients.size() - 1; i > 0; --i) {
      coefficients[i] -= r * coefficients[i - 1];
      if (!fits(coefficients[i])) return false;
    }
  }
  return true;
}

// Whether every product and value of dividing by (x - root) fits too.
bool division_fits(const std::vector<std::int64_t>& coefficients, std::int64_t root) {
  std::int64_t value = 0;
  for (std::int64_t a : coefficients) {
    const std::int64_t product = root * value;
    value = product + a;
    if (!fits(product) || !fits(value)) return false;
  }
  return true;
}

}  // namespace

std::uint64_t SplitMix64::next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::int64_t SplitMix64::between(std::int64_t low, std::int64_t high) {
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
  const std::vector<std::int64_t> roots = nonzero_between(settings.root_low, settings.root_high);
  const std::vector<std::int64_t> leads = nonzero_between(settings.leading_low, settings.leading_high);
  if (leads.empty()) {
    generation.error = "the leading coefficient cannot be 0";
    return generation;
  }
  const auto needed = static_cast<std::size_t>(std::max(settings.degree, settings.roots));
  if (roots.size() < needed) {
    generation.error = "the range " + std::to_string(settings.root_low) + ".." + std::to_string(settings.root_high) +
                       " holds " + std::to_string(roots.size()) + (roots.size() == 1 ? " whole number" : " whole numbers") +
                       " other than 0, fewer than the " +
                       std::to_string(needed) + " different roots asked for";
    return generation;
  }
  SplitMix64 random(settings.seed);
  for (int n = 0; n < settings.count; ++n) {
    bool found = false;
    for (int attempt = 0; attempt < kAttempts && !found; ++attempt) {
      GeneratedProblem problem;
      const std::vector<std::int64_t> factors =
          pick_distinct(random, roots, static_cast<std::size_t>(settings.degree));
      const std::int64_t lead = leads[static_cast<std::size_t>(random.between(0, static_cast<std::int64_t>(leads.size()) - 1))];
      if (!expand(lead, factors, problem.coefficients)) continue;
      problem.roots = {factors.front()};
      std::vector<std::int64_t> others;
      for (std::int64_t r : roots) {
        if (r != factors.front()) others.push_back(r);
      }
      for (std::int64_t r : pick_distinct(random, others, static_cast<std::size_t>(settings.roots - 1))) {
        problem.roots.push_back(r);
      }
      found = std::all_of(problem.roots.begin(), problem.roots.end(),
                          [&](std::int64_t r) { return division_fits(problem.coefficients, r); });
      if (found) generation.problems.push_back(std::move(problem));
    }
    if (!found) {
      generation.problems.clear();
      generation.error = "no problem of degree " + std::to_string(settings.degree) +
                         " with these ranges fits the screen's " + std::to_string(division::kCoefficientWidth) +
                         "-character fields; choose smaller ranges";
      return generation;
    }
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
