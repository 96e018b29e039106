#include "app/divide_command.h"

#include <vector>

#include "division/fatal_stop.h"
#include "division/polynomial_reading.h"
#include "division/quoted_text.h"
#include "division/tableau.h"
#include "division/worked_steps.h"

namespace synthdiv::app {
namespace {

using numtext::Real;

constexpr OptionSpec kOptions[] = {{"--steps"}};

struct DivideRequest {
  bool help = false;
  bool steps = false;
  division::CoefficientList coefficients{};
  int count = 0;
  std::vector<Real> roots;
  std::string error;  // the line to print, without "synthdiv: " and line feed
};

// The first word is the polynomial and the rest are roots, so nothing is
// divided until every word has been read.
DivideRequest read_divide_arguments(std::span<const std::string_view> arguments) {
  DivideRequest request;
  const CommandWords read = read_command_words("divide", arguments, kOptions);
  request.help = read.help;
  request.error = read.error;
  if (request.help || !request.error.empty()) return request;
  request.steps = read.has("--steps");
  if (read.words.empty()) {
    request.error = "no polynomial given (try 'synthdiv divide --help')";
    return request;
  }
  const division::PolynomialReading polynomial = division::read_polynomial(read.words.front());
  if (!polynomial.error.empty()) {
    request.error = polynomial.error;
    return request;
  }
  request.coefficients = polynomial.coefficients;
  request.count = polynomial.count;
  if (read.words.size() == 1) {
    request.error = "no root given";
    return request;
  }
  for (std::size_t i = 1; i < read.words.size(); ++i) {
    const division::StrictNumber root = division::read_strict_number(read.words[i]);
    if (!root.problem.empty()) {
      request.error = division::quoted(read.words[i]) + " " + root.problem + " (root " + std::to_string(i) + ")";
      return request;
    }
    request.roots.push_back(root.value);
  }
  return request;
}

}  // namespace

std::string divide_usage_text() {
  return "Usage: synthdiv divide [--steps] POLYNOMIAL ROOT...\n"
         "\n"
         "Prints, for each root, the screen synthdiv shows after dividing the\n"
         "polynomial by (x - root), one after another, apart by a line holding a\n"
         "form feed.\n"
         "\n"
         "The polynomial is one word: its coefficients, highest power first, apart\n"
         "by blanks or commas (\"1 -6 11 -6\"), or a polynomial in x as people write\n"
         "it (\"x^3 - 6x^2 + 11x - 6\": terms in any order, like terms add, missing\n"
         "powers are 0); degree 0 to 7. Numbers are read as typed (decimals,\n"
         "exponents, fractions a/b, &H &O &B), but a word that is not wholly a\n"
         "number is an error: one line on standard error, status 2, nothing\n"
         "printed. A root such as -2 is a root, not an option.\n"
         "\n"
         "  --steps     after each screen, the steps in words, one sentence a line\n"
         "  -h, --help  show this text and exit\n"
         "\n"
         "  synthdiv divide \"x^3 - 6x^2 + 11x - 6\" 2\n"
         "  synthdiv divide --steps \"1 -6 11 -6\" 2 -1/3 1.5e-2\n";
}

std::string steps_after_screen(const division::Division& division) { return "\n" + division::worked_steps(division); }

CommandResult run_divide_command(std::span<const std::string_view> arguments, const console::ScreenToText& screen_text) {
  const DivideRequest request = read_divide_arguments(arguments);
  if (request.help) return {divide_usage_text(), "", 0};
  if (!request.error.empty()) return usage_error(request.error);

  CommandResult result;
  numtext::ArithmeticFaults faults;  // the run's record, as the screen program keeps one
  const auto stop = division::fatal_stop_of([&] {
    for (const Real& root : request.roots) {
      const division::Division done = division::divide(request.coefficients, request.count, root, faults);
      if (!result.output.empty()) result.output += "\f\n";
      result.output += screen_text(division::division_screen(done));
      if (request.steps) result.output += steps_after_screen(done);
    }
  });
  // The screen program would stop with its report here; no answer is
  // better than half of one.
  if (stop) return {"", "synthdiv: " + division::report_text(*stop, faults.pending_code()) + "\n", 1};
  return result;
}

}  // namespace synthdiv::app
