/*
 * Turns the words after "synthdiv practice" into a list of divisions to practise, or into a call
 * for help or a one-line refusal. The presence of plain words chooses the source: without them
 * problems are generated from the options, and with them the first is the polynomial and the rest
 * are its roots or divisors. Either way the input is read and checked before the first problem is
 * built, so a refusal never carries problems. The caller's clock is asked only when generated
 * problems have no seed given.
 */
#include "app/practice_command.h"

#include <optional>

#include "app/problem_options.h"
#include "division/divisor_reading.h"
#include "division/polynomial_reading.h"
#include "division/quoted_text.h"
#include "worksheet/problem_generator.h"

namespace synthdiv::app {
namespace {

// read_settings handles --count itself and leaves the others to read_problem_options. Options
// missing from this table are refused as unknown.
constexpr KnownOption kOptions[] = {{"--count", true}, {"--seed", true},  {"--degree", true},
                                   {"--roots", true}, {"--range", true}, {"--leading", true}};

// The refusal takes its upper limit from here, but the usage text spells out 1000 and has to be
// changed with it.
constexpr std::int64_t kMostProblems = 1000;

// Fills the fields in their declared order, so help stays false and both the problems and the
// opening stay empty.
PracticeSetup refused(std::string line) { return {false, usage_error(line), {}, ""}; }

// The generator's settings from the options, or the line that refuses them.
std::optional<std::string> read_settings(const CommandWords& read, worksheet::GeneratorSettings& settings,
                                         std::optional<std::uint64_t>& seed) {
  // Without the option, the generator's own default count stands.
  if (const auto count = read.value("--count")) {
    const auto number = whole_number(*count, 1, kMostProblems);
    if (!number) {
      return division::quoted(*count) + " for --count is not a number of problems from 1 to " +
             std::to_string(kMostProblems);
    }
    // The value is known to lie between 1 and 1000 here, so the cast to int loses nothing.
    settings.count = static_cast<int>(*number);
  }
  return read_problem_options(read, settings, seed);
}

// The command that makes the same problems again, every setting spelled out.
std::string again_line(const worksheet::GeneratorSettings& s) {
  // Needs the settings after the seed has been filled in; otherwise the printed command would not
  // bring back the same problems.
  return "These problems again: synthdiv practice --count " + std::to_string(s.count) + " " + problem_options_text(s) +
         "\n";
}

// Each root of a polynomial becomes a problem of its own, so --count 3 with --roots 2 gives six
// problems, the two for one polynomial standing side by side.
PracticeSetup made_to_order(const CommandWords& read, const std::function<std::uint64_t()>& clock_seed) {
  worksheet::GeneratorSettings settings;
  std::optional<std::uint64_t> seed;
  if (const auto error = read_settings(read, settings, seed)) return refused(*error);
  // The seed is optional rather than zero by default, so a typed --seed 0 is used as given and
  // does not fall back to the clock.
  settings.seed = seed ? *seed : clock_seed();
  const worksheet::Generation generation = worksheet::generate_problems(settings);
  // The generator can still refuse settings that were read without error, and its sentence is then
  // reported like any other usage error.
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
  // Every option here shapes generated problems, so one given beside a polynomial is refused, not
  // ignored. Only the first is named.
  if (!read.options.empty()) {
    return refused(std::string(read.options.front().first) +
                   " is for problems made to order, not for a polynomial given (try 'synthdiv practice --help')");
  }
  // There is at least one word here, because the caller sends an empty list to made_to_order.
  const division::PolynomialReading polynomial = division::read_polynomial(read.words.front());
  if (!polynomial.error.empty()) return refused(polynomial.error);
  if (!polynomial.exact_error.empty()) return refused(polynomial.exact_error);
  // Checked after the polynomial, so a polynomial that does not read is reported ahead of a
  // missing root.
  if (read.words.size() == 1) return refused("no root given");
  std::vector<division::DivisorReading> divisors;
  for (std::size_t i = 1; i < read.words.size(); ++i) {
    // The index doubles as the number in the message: word 0 is the polynomial, so word 1 is "root
    // 1".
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

// A test holds this text to 24 lines of at most 80 characters. The doubled backslashes in the
// example print as single ones, for the shell's printf to turn into line feeds.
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

// Help is looked at before the error, so "2 --help --bogus" shows the help and does not complain
// about --bogus.
PracticeSetup read_practice_command(std::span<const std::string_view> arguments,
                                    const std::function<std::uint64_t()>& clock_seed) {
  const CommandWords read = read_command_words("practice", arguments, kOptions);
  if (read.help) return {true, std::nullopt, {}, ""};
  if (!read.error.empty()) return refused(read.error);
  return read.words.empty() ? made_to_order(read, clock_seed) : typed_in(read);
}

}  // namespace synthdiv::app
