/*
 * Turns the words after `synthdiv generate` into generator settings, has the problems made, and
 * writes them as a problem file. Reading fills a GenerateRequest whose help flag and error text
 * decide whether anything is generated. The seed is settled before generation and stored in the
 * settings, so the comment line and the problems come from the same value. All problems exist
 * before the first write, which is why a generation error leaves the output empty.
 */
#include "app/generate_command.h"

#include <optional>

#include "app/command_line.h"
#include "app/problem_options.h"
#include "division/quoted_text.h"
#include "worksheet/problem_generator.h"

namespace synthdiv::app {
namespace {

using worksheet::GeneratedProblem;
using worksheet::GeneratorSettings;
using worksheet::Generation;

// The usage text below spells this limit out as 100000, so the two must change together.
constexpr int kMostProblems = 100'000;

std::string quoted(std::string_view text) { return division::quoted(text); }

// When help is set or error is not empty, the settings may be incomplete and must not be used.
// Help is answered first.
struct GenerateRequest {
  bool help = false;
  GeneratorSettings settings;
  // Kept optional so that --seed 0 counts as a given seed; an empty value means that the clock is
  // asked.
  std::optional<std::uint64_t> seed;
  std::string error;
};

GenerateRequest read_generate_arguments(std::span<const std::string_view> arguments) {
  GenerateRequest request;
  const CommandWords read = read_command_words("generate", arguments, kProblemOptions);
  request.help = read.help;
  request.error = read.error;
  if (request.help || !request.error.empty()) return request;
  // Records the message in the captured request and returns a copy of it, so each refusal below is
  // a single return.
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
  // The range check has already held the count to 1 to 100000, so the narrowing to int loses
  // nothing.
  request.settings.count = static_cast<int>(*count);

  if (auto error = read_problem_options(read, request.settings, request.seed)) return fail(std::move(*error));
  return request;
}

// The command that makes the same file again, every setting spelled out.
std::string command_comment(const GeneratorSettings& s) {
  return "# synthdiv generate " + std::to_string(s.count) + " " + problem_options_text(s) + "\n";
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
  // Must come before both generation and the comment line, or a seed from the clock would not be
  // recorded. The clock is asked only when no seed was given.
  request.settings.seed = request.seed ? *request.seed : clock_seed();

  const Generation generation = worksheet::generate_problems(request.settings);
  if (!generation.error.empty()) return {"synthdiv: " + generation.error + "\n", kUsageStatus};
  if (!write(command_comment(request.settings))) return {};
  // One line goes out per write, and the first write that fails ends the loop, so a closed output
  // does not cost the remaining lines.
  for (const GeneratedProblem& problem : generation.problems) {
    if (!write(worksheet::problem_line(problem) + "\n")) break;
  }
  // A failed write is the output's to tell.
  return {};
}

}  // namespace synthdiv::app
