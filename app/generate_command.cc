#include "app/generate_command.h"

#include <optional>

#include "app/command_line.h"
#include "division/quoted_text.h"
#include "worksheet/problem_generator.h"

namespace synthdiv::app {
namespace {

using worksheet::GeneratedProblem;
using worksheet::GeneratorSettings;
using worksheet::Generation;

constexpr int kMostProblems = 100'000;
// Roots and leading coefficients past this could never fit the screen's
// fields in a problem of degree 2 or more.
constexpr std::int64_t kWidestRange = 999;

// A whole number in decimal, an optional sign and digits only, that fits
// `high`; nullopt otherwise.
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
    if (!single_allowed) return std::nullopt;
    const auto value = whole_number(text, -kWidestRange, kWidestRange);
    if (!value) return std::nullopt;
    return Range{*value, *value};
  }
  const auto low = whole_number(text.substr(0, dots), -kWidestRange, kWidestRange);
  const auto high = whole_number(text.substr(dots + 2), -kWidestRange, kWidestRange);
  if (!low || !high || *low > *high) return std::nullopt;
  return Range{*low, *high};
}

std::string quoted(std::string_view text) { return division::quoted(text); }

struct GenerateRequest {
  bool help = false;
  GeneratorSettings settings;
  std::optional<std::uint64_t> seed;
  std::string error;
};

constexpr KnownOption kOptions[] = {
    {"--seed", true}, {"--degree", true}, {"--roots", true}, {"--range", true}, {"--leading", true}};

GenerateRequest read_generate_arguments(std::span<const std::string_view> arguments) {
  GenerateRequest request;
  const CommandWords read = read_command_words("generate", arguments, kOptions);
  request.help = read.help;
  request.error = read.error;
  if (request.help || !request.error.empty()) return request;
  auto fail = [&](std::string error) {
    request.error = std::move(error);
    return request;
  };
  if (read.words.empty()) return fail("no number of problems given (try 'synthdiv generate --help')");
  if (read.words.size() > 1) return fail("one number of problems only: " + quoted(read.words[1]) + " is a second");
  const auto count = whole_number(read.words.front(), 1, kMostProblems);
  if (!count) {
    return fail(quoted(read.words.front()) + " is not a number of problems from 1 to " + std::to_string(kMostProblems));
  }
  request.settings.count = static_cast<int>(*count);

  for (const auto& [name, value] : read.options) {
    const std::string bad = quoted(value) + " for " + std::string(name);
    if (name == "--seed") {
      request.seed = seed_number(value);
      if (!request.seed) return fail(bad + " is not a whole number from 0 to 18446744073709551615");
    } else if (name == "--degree") {
      const auto degree = whole_number(value, 1, 7);
      if (!degree) return fail(bad + " is not a degree from 1 to 7");
      request.settings.degree = static_cast<int>(*degree);
    } else if (name == "--roots") {
      const auto roots = whole_number(value, 1, 8);
      if (!roots) return fail(bad + " is not a number of roots from 1 to 8");
      request.settings.roots = static_cast<int>(*roots);
    } else if (name == "--range") {
      const auto range = range_of(value, false);
      if (!range) return fail(bad + " is not a range LOW..HIGH of whole numbers from -999 to 999, such as -5..5");
      request.settings.root_low = range->low;
      request.settings.root_high = range->high;
    } else if (name == "--leading") {
      const auto range = range_of(value, true);
      if (!range) return fail(bad + " is not a whole number or a range LOW..HIGH from -999 to 999, such as 1..3");
      request.settings.leading_low = range->low;
      request.settings.leading_high = range->high;
    }
  }
  return request;
}

std::string range_text(std::int64_t low, std::int64_t high) {
  return low == high ? std::to_string(low) : std::to_string(low) + ".." + std::to_string(high);
}

// The command that makes the same file again, every setting spelled out.
std::string command_comment(const GeneratorSettings& s) {
  return "# synthdiv generate " + std::to_string(s.count) + " --seed " + std::to_string(s.seed) + " --degree " +
         std::to_string(s.degree) + " --roots " + std::to_string(s.roots) + " --range " +
         std::to_string(s.root_low) + ".." + std::to_string(s.root_high) + " --leading " +
         range_text(s.leading_low, s.leading_high) + "\n";
}

}  // namespace

std::string generate_usage_text() {
  return "Usage: synthdiv generate N [--seed S] [--degree D] [--roots K]\n"
         "                         [--range A..B] [--leading L | --leading A..B]\n"
         "\n"
         "Writes N problems (1 to 100000) for 'synthdiv sheet', one a line, no two\n"
         "alike. Each polynomial is built from D different whole roots, so its\n"
         "coefficients are whole numbers and it factors completely; the first root\n"
         "given is one of them and divides evenly, the others are other numbers of\n"
         "the range. Every number of every division fits the screen's fields; when\n"
         "fewer than N problems fit, the error says how many do. The first line is\n"
         "a comment with the command and its seed, to make the same problems again.\n"
         "\n"
         "  --seed S        the seed, 0 to 18446744073709551615 (default: the clock);\n"
         "                  the same seed gives the same problems on every machine\n"
         "  --degree D      the degree, 1 to 7 (default 3)\n"
         "  --roots K       how many roots each problem gives, 1 to 8 (default 1)\n"
         "  --range A..B    where the roots come from, 0 left out (default -5..5)\n"
         "  --leading L     the leading coefficient, or A..B to draw it (0 left\n"
         "                  out; default 1)\n"
         "  -h, --help      show this text and exit\n"
         "\n"
         "  synthdiv generate 12 --seed 7 --degree 3 | synthdiv sheet - > sheet.html\n";
}

CommandResult run_generate_command(std::span<const std::string_view> arguments,
                                   const std::function<std::uint64_t()>& clock_seed, const WriteText& write) {
  GenerateRequest request = read_generate_arguments(arguments);
  if (request.help) {
    write(generate_usage_text());
    return {};
  }
  if (!request.error.empty()) return usage_error(request.error);
  request.settings.seed = request.seed ? *request.seed : clock_seed();

  const Generation generation = worksheet::generate_problems(request.settings);
  if (!generation.error.empty()) return {"synthdiv: " + generation.error + "\n", kUsageStatus};
  if (!write(command_comment(request.settings))) return {};
  for (const GeneratedProblem& problem : generation.problems) {
    if (!write(worksheet::problem_line(problem) + "\n")) break;
  }
  // A failed write is the output's to tell.
  return {};
}

}  // namespace synthdiv::app
