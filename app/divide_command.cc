#include "app/divide_command.h"

#include <vector>

#include "app/command_line.h"
#include "app/main_loop.h"
#include "console/console.h"
#include "console/fatal_error.h"
#include "division/polynomial_text.h"
#include "division/worked_steps.h"
#include "numtext/fatal_error.h"

namespace synthdiv::app {
namespace {

using numtext::Real;

// The command only draws: nothing ever waits for a key.
class NoKeys : public console::Backend {
 public:
  console::KeyEvent wait_for_key(const console::Screen&, console::Wait) override { return console::end_of_input(); }
  void close(const console::Screen&) override {}
};

struct DivideRequest {
  bool help = false;
  bool steps = false;
  division::CoefficientList coefficients{};
  int count = 0;
  std::vector<Real> roots;
  std::string error;  // the line to print, without "synthdiv: " and line feed
};

// Options first or anywhere; the first other word is the polynomial and
// the rest are roots, so nothing is divided until every word has been read.
DivideRequest read_divide_arguments(std::span<const std::string_view> arguments) {
  DivideRequest request;
  std::vector<std::string_view> words;
  bool options_end = false;
  for (std::string_view argument : arguments) {
    if (!options_end && argument.starts_with("--")) {
      if (argument == "--") {
        options_end = true;
      } else if (argument == "--steps") {
        request.steps = true;
      } else if (argument == "--help") {
        request.help = true;
      } else {
        request.error = "unknown option '" + std::string(argument) + "' (try 'synthdiv --help')";
        return request;
      }
    } else {
      words.push_back(argument);
    }
  }
  if (request.help) return request;
  if (words.empty()) {
    request.error = "no polynomial given (try 'synthdiv --help')";
    return request;
  }
  const division::PolynomialReading polynomial = division::read_polynomial(words.front());
  if (!polynomial.error.empty()) {
    request.error = polynomial.error;
    return request;
  }
  request.coefficients = polynomial.coefficients;
  request.count = polynomial.count;
  if (words.size() == 1) {
    request.error = "no root given";
    return request;
  }
  for (std::size_t i = 1; i < words.size(); ++i) {
    const division::StrictNumber root = division::read_strict_number(words[i]);
    if (!root.problem.empty()) {
      request.error = "\"" + std::string(words[i]) + "\" " + root.problem + " (root " + std::to_string(i) + ")";
      return request;
    }
    request.roots.push_back(root.value);
  }
  return request;
}

CommandResult failure(const std::string& line, int status) {
  return {"", "synthdiv: " + shown_argument(line) + "\n", status};
}

}  // namespace

console::Screen division_screen(const division::CoefficientList& coefficients, int count, const Real& root,
                                numtext::ArithmeticFaults& faults) {
  NoKeys no_keys;
  console::Console console(no_keys);
  division::draw_division_screen(console, coefficients, count, root, faults);
  return console.screen();
}

std::string steps_after_screen(const division::CoefficientList& coefficients, int count, const Real& root) {
  numtext::ArithmeticFaults faults;  // the steps say where a number was too large
  const division::DivisionColumns columns = division::divide_by_root(root, coefficients, count, faults);
  return "\n" + division::worked_steps(root, coefficients, count, columns);
}

CommandResult run_divide_command(std::span<const std::string_view> arguments, const ScreenText& screen_text) {
  const DivideRequest request = read_divide_arguments(arguments);
  if (request.help) return {usage_text(), "", 0};
  if (!request.error.empty()) return failure(request.error, kUsageStatus);

  CommandResult result;
  numtext::ArithmeticFaults faults;  // the run's record, as the screen program keeps one
  try {
    for (const Real& root : request.roots) {
      if (!result.output.empty()) result.output += "\f\n";
      result.output += screen_text(division_screen(request.coefficients, request.count, root, faults));
      if (request.steps) result.output += steps_after_screen(request.coefficients, request.count, root);
    }
  } catch (const console::FatalError& error) {
    // The screen program would stop with its report here; no answer is
    // better than half of one.
    return failure(fatal_error_report_text(error.code, static_cast<int>(error.place), faults.pending_code()), 1);
  } catch (const numtext::FatalError& error) {
    return failure(fatal_error_report_text(error.code, static_cast<int>(error.place), faults.pending_code()), 1);
  }
  return result;
}

}  // namespace synthdiv::app
