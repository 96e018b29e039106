#include "app/divide_command.h"

#include <vector>

#include "division/fatal_stop.h"
#include "division/polynomial_reading.h"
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
  // The command's words; the roots, each read without a mistake, are read
  // again for each division, so that no more than their text is kept.
  CommandWords words;
  std::span<const std::string_view> roots;
  std::string error;  // the line to print, without "synthdiv: " and line feed
};

// The first word is the polynomial and the rest are roots, so nothing is
// divided until every word has been read.
DivideRequest read_divide_arguments(std::span<const std::string_view> arguments) {
  DivideRequest request;
  request.words = read_command_words("divide", arguments, kOptions);
  const CommandWords& read = request.words;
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
      request.error = "\"" + std::string(read.words[i]) + "\" " + root.problem + " (root " + std::to_string(i) + ")";
      return request;
    }
  }
  request.roots = std::span(read.words).subspan(1);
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

CommandResult run_divide_command(std::span<const std::string_view> arguments, const console::ScreenToText& screen_text,
                                 const WriteText& write) {
  const DivideRequest request = read_divide_arguments(arguments);
  if (request.help) {
    write(divide_usage_text());
    return {};
  }
  if (!request.error.empty()) return usage_error(request.error);

  // Each division worked out with the run's record of faults, as the
  // screen program keeps one; `show` takes its screen and steps.
  auto each_division = [&](numtext::ArithmeticFaults& faults, const auto& show) {
    for (std::size_t i = 0; i < request.roots.size(); ++i) {
      const Real root = division::read_strict_number(request.roots[i]).value;
      const division::Division done = division::divide(request.coefficients, request.count, root, faults);
      const console::Screen screen = division::division_screen(done);
      if (!show(i, screen, request.steps ? steps_after_screen(done) : std::string())) return;
    }
  };
  // The screen program would stop with its report where a division has
  // one; no answer is better than half of one, so every division is worked
  // out once before any is written.
  numtext::ArithmeticFaults faults;
  const auto stop = division::fatal_stop_of(
      [&] { each_division(faults, [](std::size_t, const console::Screen&, const std::string&) { return true; }); });
  if (stop) return {"synthdiv: " + division::report_text(*stop, faults.pending_code()) + "\n", 1};

  numtext::ArithmeticFaults again;
  each_division(again, [&](std::size_t i, const console::Screen& screen, const std::string& steps) {
    return write((i > 0 ? "\f\n" : "") + screen_text(screen) + steps);
  });
  // A failed write is the output's to tell.
  return {};
}

}  // namespace synthdiv::app
