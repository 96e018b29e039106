#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace synthdiv::worksheet {

// The random numbers behind `synthdiv generate`: splitmix64 (Guy Steele,
// Doug Lea and Christine Flood, "Fast splittable pseudorandom number
// generators", OOPSLA 2014; the constants as Sebastiano Vigna published
// them). Only 64-bit unsigned arithmetic, so a seed gives the same numbers
// on every machine and with every compiler, which the standard library's
// distributions do not promise.
class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next();
  // A whole number from `low` to `high`, each equally likely: draws that
  // would favour the low numbers are thrown back (no modulo bias).
  std::int64_t between(std::int64_t low, std::int64_t high);

 private:
  std::uint64_t state_;
};

// What a teacher asks for. Roots and leading coefficients are drawn from
// the ranges, zero left out (a root of 0 divides nothing worth showing).
struct GeneratorSettings {
  int count = 1;
  std::uint64_t seed = 0;
  int degree = 3;
  int roots = 1;  // how many roots each problem gives
  std::int64_t root_low = -5;
  std::int64_t root_high = 5;
  std::int64_t leading_low = 1;
  std::int64_t leading_high = 1;
};

// One problem: coefficients highest power first, and the roots to divide by.
struct GeneratedProblem {
  std::vector<std::int64_t> coefficients;
  std::vector<std::int64_t> roots;
};

struct Generation {
  std::vector<GeneratedProblem> problems;
  std::string error;  // a settings mistake no problem can meet
};

// Each problem is the leading coefficient times (x - r) for `degree`
// (1 to 7) distinct whole roots r, so its coefficients are whole numbers
// and the class can find every factor. The first root given is one of
// them, so it divides evenly; any further ones are other numbers of the
// range, each its own lesson in what the remainder says. Every
// coefficient, product and value of its divisions fits the screen's
// fields, and no two problems have the same polynomial. The search for
// them is complete: when fewer problems fit than are asked for, the error
// says how many do.
Generation generate_problems(const GeneratorSettings& settings);

// A problem as a line of a problem file, the polynomial in x:
// "x^3 - 6x^2 + 11x - 6 : 2 -1".
std::string problem_line(const GeneratedProblem& problem);

}  // namespace synthdiv::worksheet
