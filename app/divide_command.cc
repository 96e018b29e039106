#include "app/divide_command.h"

#include <vector>

#include "division/division_forms.h"
#include "division/divisor_reading.h"
#include "division/fatal_stop.h"
#include "division/latex_text.h"
#include "division/polynomial_reading.h"
#include "division/worked_steps.h"

namespace synthdiv::app {
namespace {

constexpr KnownOption kOptions[] = {{"--steps"}, {"--exact"}, {"--latex"}, {"--latex-fragment"}};

// What the command writes: the screens as text, or LaTeX, as a whole
// document or as the body alone for a file of the teacher's own.
enum class Output { kText, kLatexDocument, kLatexFragment };

struct DivideRequest {
  bool help = false;
  bool steps = false;
  Output output = Output::kText;
  division::Arithmetic arithmetic = division::Arithmetic::kScreen;
  division::PolynomialReading polynomial;
  // The command's words; the divisors, each read without a mistake, are
  // read again for each division, so that no more than their text is kept.
  CommandWords words;
  std::span<const std::string_view> divisors;
  std::string error;  // the line to print, without "synthdiv: " and line feed
};

// The first word is the polynomial and the rest are roots or divisors, so
// nothing is divided until every word has been read.
DivideRequest read_divide_arguments(std::span<const std::string_view> arguments) {
  DivideRequest request;
  request.words = read_command_words("divide", arguments, kOptions);
  const CommandWords& read = request.words;
  request.help = read.help;
  request.error = read.error;
  if (request.help || !request.error.empty()) return request;
  request.steps = read.has("--steps");
  if (read.has("--latex")) request.output = Output::kLatexDocument;
  if (read.has("--latex-fragment")) request.output = Output::kLatexFragment;
  const bool exact = read.has("--exact");
  if (exact) request.arithmetic = division::Arithmetic::kExact;
  if (read.words.empty()) {
    request.error = "no polynomial given (try 'synthdiv divide --help')";
    return request;
  }
  request.polynomial = division::read_polynomial(read.words.front());
  request.error = request.polynomial.error;
  if (request.error.empty() && exact) request.error = request.polynomial.exact_error;
  if (!request.error.empty()) return request;
  if (read.words.size() == 1) {
    request.error = "no root given";
    return request;
  }
  for (std::size_t i = 1; i < read.words.size(); ++i) {
    const division::DivisorReading divisor = division::read_divisor(read.words[i], static_cast<int>(i));
    request.error = divisor.error;
    if (request.error.empty() && exact) request.error = divisor.exact_error;
    if (!request.error.empty()) return request;
  }
  request.divisors = std::span(read.words).subspan(1);
  return request;
}

}  // namespace

std::string divide_usage_text() {
  return "Usage: synthdiv divide [--steps] [--exact] [--latex | --latex-fragment]\n"
         "                       POLYNOMIAL ROOT|DIVISOR...\n"
         "\n"
         "Prints, for each root r, the screen synthdiv shows after dividing the\n"
         "polynomial by (x - r), one after another, apart by a line holding a\n"
         "form feed. A divisor ax - b (\"2x - 1\") is divided by its root b/a, then\n"
         "the quotient by a.\n"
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
         "  --exact     exact numbers, as fractions or decimals that end (1/3, 0.125)\n"
         "  --latex     LaTeX instead: an article with amsmath, the tableaux as tabulars\n"
         "  --latex-fragment  the body alone, to paste into a LaTeX file of your own\n"
         "  -h, --help  show this text and exit\n"
         "\n"
         "  synthdiv divide \"x^3 - 6x^2 + 11x - 6\" 2\n"
         "  synthdiv divide --exact --steps \"1 0 0 -1\" 1/3 \"2x - 1\"\n";
}

std::string steps_after_screen(const division::Division& division) { return "\n" + division::worked_steps(division); }

CommandResult run_divide_command(std::span<const std::string_view> arguments, const console::GlyphTable& glyphs,
                                 const WriteText& write) {
  const DivideRequest request = read_divide_arguments(arguments);
  if (request.help) {
    write(divide_usage_text());
    return {};
  }
  if (!request.error.empty()) return usage_error(request.error);

  const bool latex = request.output != Output::kText;
  // One division in the form asked for.
  auto form_of = [&](const division::DivisorReading& divisor, numtext::ArithmeticFaults& faults, bool with_steps) {
    if (latex) {
      return division::latex_division(
          division::division_texts(request.polynomial, divisor, request.arithmetic, faults), with_steps);
    }
    const division::DivisionForms forms =
        division::division_forms(request.polynomial, divisor, request.arithmetic, with_steps, faults);
    std::string text = console::glyph_text(forms.tableau, glyphs);
    if (with_steps) text += "\n" + forms.steps;
    return text;
  };
  // Each division worked out with the run's record of faults, as the
  // screen program keeps one; `show` takes its text.
  auto each_division = [&](numtext::ArithmeticFaults& faults, bool with_steps, const auto& show) {
    for (std::size_t i = 0; i < request.divisors.size(); ++i) {
      const division::DivisorReading divisor = division::read_divisor(request.divisors[i], static_cast<int>(i + 1));
      if (!show(i, form_of(divisor, faults, with_steps))) return false;
    }
    return true;
  };
  // The screen program would stop with its report where a division has
  // one; no answer is better than half of one, so every division in the
  // reals is worked out before any is written. Exact numbers neither
  // overflow nor round, and their tableau is text, never the screen's
  // cells: nothing of theirs has such a report.
  if (request.arithmetic == division::Arithmetic::kScreen) {
    numtext::ArithmeticFaults faults;
    const auto stop = division::fatal_stop_of(
        [&] { each_division(faults, false, [](std::size_t, const std::string&) { return true; }); });
    if (stop) return {"synthdiv: " + division::report_text(*stop, faults.pending_code()) + "\n", 1};
  }

  const bool document = request.output == Output::kLatexDocument;
  if (document && !write(division::latex_document_start())) return {};
  numtext::ArithmeticFaults again;
  bool written = true;
  const auto stop = division::fatal_stop_of([&] {
    written = each_division(again, request.steps, [&](std::size_t i, const std::string& form) {
      // Screens are apart by a form feed, as pipe mode writes them; LaTeX's
      // headings set its divisions apart.
      return write((i > 0 ? (latex ? "\n" : "\f\n") : "") + form);
    });
  });
  // Never reached where the check above ran; a stop all the same is told.
  if (stop) return {"synthdiv: " + division::report_text(*stop, again.pending_code()) + "\n", 1};
  if (document && written) write(division::latex_document_end());
  // A failed write is the output's to tell.
  return {};
}

}  // namespace synthdiv::app
