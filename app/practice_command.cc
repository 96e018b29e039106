#include "app/practice_command.h"

#include <optional>

#include "division/divisor_reading.h"
#include "division/polynomial_reading.h"
#include "division/quoted_text.h"
#include "worksheet/problem_generator.h"

namespace synthdiv::app {
namespace {

constexpr KnownOption kOptions[] = {{"--count", true}, {"--seed", true},  {"--degree", true},
                                   {"--roots", true}, {"--range", true}, {"--leading", true}};

constexpr std::int64_t kMostProblems = 1000;
// As generate's: past this no root or leading coefficient fits a field.
constexpr std::int64_t kWidestRange = 999;

// A whole number in decimal, an optional sign and digits only, from `low`
// to `high`.
std::optional<std::int64_t> whole_number(std::string_view text, std::int64_t low, std::int64_t high) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || text.size() > 18) return std::nullopt;
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (negative) value = -value;
  if (value < low || value > high) return std::nullopt;
  return value;
}

std::optional<std::uint64_t> seed_number(std::string_view text) {
  if (text.empty() || text.size() > 20) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

struct Range {
  std::int64_t low;
  std::int64_t high;
};

// "A..B", or with `single_allowed` one number A for A..A.
std::optional<Range> range_of(std::string_view text, bool single_allowed) {
  const std::size_t dots = text.find("..");
  if (dots == std::string_view::npos) {
    const auto value = whole_number(text, -kWidestRange, kWidestRange);
    if (!single_allowed || !value) return std::nullopt;
    return Range{*value, *value};
  }
  const auto low = whole_number(text.substr(0, dots), -kWidestRange, kWidestRange);
  const auto high = whole_number(text.substr(dots + 2), -kWidestRange, kWidestRange);
  if (!low || !high || *low > *high) return std::nullopt;
  return Range{*low, *high};
}

std::string range_text(std::int64_t low, std::int64_t high) {
  return low == high ? std::to_string(low) : std::to_string(low) + ".." + std::to_string(high);
}

PracticeSetup refused(std::string line) { return {false, usage_error(line), {}, ""}; }

// The generator's settings from the options, or the line that refuses them.
std::optional<std::string> read_settings(const CommandWords& read, worksheet::GeneratorSettings& settings,
                                         std::optional<std::uint64_t>& seed) {
  for (const auto& [name, value] : read.options) {
    const std::string bad = division::quoted(value) + " for " + std::string(name);
    if (name == "--count") {
      const auto count = whole_number(value, 1, kMostProblems);
      if (!count) return bad + " is not a number of problems from 1 to " + std::to_string(kMostProblems);
      settings.count = static_cast<int>(*count);
    } else if (name == "--seed") {
      seed = seed_number(value);
      if (!seed) return bad + " is not a whole number from 0 to 18446744073709551615";
    } else if (name == "--degree") {
      const auto degree = whole_number(value, 1, 7);
      if (!degree) return bad + " is not a degree from 1 to 7";
      settings.degree = static_cast<int>(*degree);
    } else if (name == "--roots") {
      const auto roots = whole_number(value, 1, 8);
      if (!roots) return bad + " is not a number of roots from 1 to 8";
      settings.roots = static_cast<int>(*roots);
    } else if (name == "--range") {
      const auto range = range_of(value, false);
      if (!range) return bad + " is not a range LOW..HIGH of whole numbers from -999 to 999, such as -5..5";
      settings.root_low = range->low;
      settings.root_high = range->high;
    } else if (name == "--leading") {
      const auto range = range_of(value, true);
      if (!range) return bad + " is not a whole number or a range LOW..HIGH from -999 to 999, such as 1..3";
      settings.leading_low = range->low;
      settings.leading_high = range->high;
    }
  }
  return std::nullopt;
}

// The command that makes the same problems again, every setting spelled out.
std::string again_line(const worksheet::GeneratorSettings& s) {
  return "These problems again: synthdiv practice --count " + std::to_string(s.count) + " --seed " +
         std::to_string(s.seed) + " --degree " + std::to_string(s.degree) + " --roots " + std::to_string(s.roots) +
         " --range " + std::to_string(s.root_low) + ".." + std::to_string(s.root_high) + " --leading " +
         range_text(s.leading_low, s.leading_high) + "\n";
}

PracticeSetup made_to_order(const CommandWords& read, const std::function<std::uint64_t()>& clock_seed) {
  worksheet::GeneratorSettings settings;
  std::optional<std::uint64_t> seed;
  if (const auto error = read_settings(read, settings, seed)) return refused(*error);
  settings.seed = seed ? *seed : clock_seed();
  const worksheet::Generation generation = worksheet::generate_problems(settings);
  if (!generation.error.empty()) return refused(generation.error);
  PracticeSetup setup;
  setup.opening = again_line(settings);
  for (const worksheet::GeneratedProblem& problem : generation.problems) {
    const std::vector<exact::Rational> coefficients(problem.coefficients.begin(), problem.coefficients.end());
    for (const std::int64_t root : problem.roots) {
      setup.problems.push_back(
          division::practice_problem(division::divide_exactly(coefficients, root, exact::Notation::kDecimal)));
    }
  }
  return setup;
}

// As divide --exact reads its words: nothing is divided until all of them
// have been read.
PracticeSetup typed_in(const CommandWords& read) {
  if (!read.options.empty()) {
    return refused(std::string(read.options.front().first) +
                   " is for problems made to order, not for a polynomial given (try 'synthdiv practice --help')");
  }
  const division::PolynomialReading polynomial = division::read_polynomial(read.words.front());
  if (!polynomial.error.empty()) return refused(polynomial.error);
  if (!polynomial.exact_error.empty()) return refused(polynomial.exact_error);
  if (read.words.size() == 1) return refused("no root given");
  std::vector<division::DivisorReading> divisors;
  for (std::size_t i = 1; i < read.words.size(); ++i) {
    division::DivisorReading divisor = division::read_divisor(read.words[i], static_cast<int>(i));
    if (!divisor.error.empty()) return refused(divisor.error);
    if (!divisor.exact_error.empty()) return refused(divisor.exact_error);
    divisors.push_back(std::move(divisor));
  }
  PracticeSetup setup;
  for (const division::DivisorReading& divisor : divisors) {
    setup.problems.push_back(division::practice_problem(polynomial, divisor));
  }
  return setup;
}

}  // namespace

std::string practice_usage_text() {
  return "Usage: synthdiv practice POLYNOMIAL ROOT|DIVISOR...\n"
         "       synthdiv practice [--count N] [--seed S] [--degree D] [--roots K]\n"
         "                         [--range A..B] [--leading L | --leading A..B]\n"
         "\n"
         "A drill in synthetic division, one line a question and one an answer. It\n"
         "asks for each box in the order the division is done (column 1's value,\n"
         "then each column's product and value), then the quotient's coefficients\n"
         "and the remainder, and checks each answer at once, exactly: 3/2, 1.5 and\n"
         "1 1/2 are all right. A wrong answer is explained and asked again. Type\n"
         "hint to have the box filled in, show for all of them; the end of input\n"
         "ends the drill. The score is the boxes right at the first try. The words\n"
         "are read as 'synthdiv divide --exact' reads them; without them, problems\n"
         "are made to order as 'synthdiv generate' makes them.\n"
         "\n"
         "  --count N       how many problems, 1 to 1000 (default 1)\n"
         "  --seed S        the seed (default: the clock's, printed to ask again)\n"
         "  --degree D      the degree, 1 to 7 (default 3)\n"
         "  --roots K       the divisions of each polynomial, 1 to 8 (default 1)\n"
         "  --range A..B    where the roots come from, 0 left out (default -5..5)\n"
         "  --leading L     the leading coefficient, or A..B to draw it (default 1)\n"
         "  -h, --help      show this text and exit\n"
         "\n"
         "  printf '1\\n2\\n-4\\nhint\\n' | synthdiv practice \"x^3 - 6x^2 + 11x - 6\" 2\n";
}

PracticeSetup read_practice_command(std::span<const std::string_view> arguments,
                                    const std::function<std::uint64_t()>& clock_seed) {
  const CommandWords read = read_command_words("practice", arguments, kOptions);
  if (read.help) return {true, std::nullopt, {}, ""};
  if (!read.error.empty()) return refused(read.error);
  return read.words.empty() ? made_to_order(read, clock_seed) : typed_in(read);
}

}  // namespace synthdiv::app
