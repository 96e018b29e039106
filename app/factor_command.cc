/*
 * Factors one polynomial given on the command line and writes the working as text or LaTeX. The
 * words are read by the shared rule, the polynomial's written numbers become rationals, and these
 * are checked before the factoring starts. Every refusal returns through usage_error ahead of the
 * first write. The answer is then built in full inside fatal_stop_of and goes out in a single
 * write, so a stop during the factoring leaves the output empty.
 */
#include "app/factor_command.h"

#include <vector>

#include "division/factoring.h"
#include "division/factoring_text.h"
#include "division/fatal_stop.h"
#include "division/latex_text.h"
#include "division/polynomial_reading.h"
#include "division/quoted_text.h"

namespace synthdiv::app {
namespace {

// None of these takes a value, so has is all that is needed to read them.
constexpr KnownOption kOptions[] = {{"--steps"}, {"--latex"}, {"--latex-fragment"}};

}  // namespace

std::string factor_usage_text() {
  return "Usage: synthdiv factor [--steps] [--latex | --latex-fragment] POLYNOMIAL\n"
         "\n"
         "Factors the polynomial over the rationals, in exact numbers, as a class\n"
         "does it by hand. A common factor and a power of x come out first; then the\n"
         "candidates p/q of the rational root theorem (p divides the constant term,\n"
         "q the leading coefficient) are tried in order, whole numbers first,\n"
         "smaller before larger, + before -, each by synthetic division. A root is\n"
         "divided out and tried again on the quotient; each division is drawn as\n"
         "'synthdiv divide --exact' draws it. A quadratic left is finished by the\n"
         "quadratic formula, its roots in simplest radical form or complex. Last\n"
         "come the factored form and the roots, each with its multiplicity.\n"
         "\n"
         "The polynomial is one word, in any form divide reads (\"1 -6 11 -6\",\n"
         "\"2x^3 - 3x^2 - 11x + 6\"), of degree 1 to 7. A word that is not wholly\n"
         "a number is an error: one line on standard error, status 2.\n"
         "\n"
         "  --steps     the candidates and why, each try in words, each division's\n"
         "              steps, and the quadratic formula worked with the numbers\n"
         "  --latex     LaTeX instead: an article with amsmath, the tableaux as tabulars\n"
         "  --latex-fragment  the body alone, to paste into a LaTeX file of your own\n"
         "  -h, --help  show this text and exit\n"
         "\n"
         "  synthdiv factor \"2x^3 - 3x^2 - 11x + 6\"\n"
         "  synthdiv factor --steps \"x^4 - 5x^2 + 4\"\n";
}

CommandResult run_factor_command(std::span<const std::string_view> arguments, const console::GlyphTable& glyphs,
                                 const division::RadicalSigns& signs, const WriteText& write) {
  const CommandWords read = read_command_words("factor", arguments, kOptions);
  // Help comes before the checks on the words, so "factor --help" is not refused for lacking a
  // polynomial.
  if (read.help) {
    write(factor_usage_text());
    return {};
  }
  if (!read.error.empty()) return usage_error(read.error);
  if (read.words.empty()) return usage_error("no polynomial given (try 'synthdiv factor --help')");
  // This mostly meets a polynomial typed without quotes: x^2 - 1 arrives as three words, and the
  // message names the second, "-".
  if (read.words.size() > 1) {
    return usage_error("factor takes one polynomial, in quotes if it has blanks: " +
                       division::quoted(read.words[1], '\'') + " is one too many");
  }
  const division::PolynomialReading polynomial = division::read_polynomial(read.words.front());
  if (!polynomial.error.empty()) return usage_error(polynomial.error);
  // A polynomial can be readable and still have no exact form. The divide command minds this only
  // with --exact; factoring works in exact numbers throughout, so here it is always a refusal.
  if (!polynomial.exact_error.empty()) return usage_error(polynomial.exact_error);
  std::vector<exact::Rational> coefficients;
  for (const exact::WrittenNumber& number : polynomial.written) coefficients.push_back(number.value);
  // An empty string means the coefficients can be factored. This must come before
  // factor_polynomial, so that an unsuitable polynomial is a usage error with status 2 and not a
  // stop with status 1.
  const std::string refusal = division::why_not_factored(coefficients);
  if (!refusal.empty()) return usage_error(refusal);

  // One polynomial's chain is a few screens of text: made whole, then
  // written, so that a stop leaves no half answer.
  const bool fragment = read.has("--latex-fragment");
  // The fragment option implies LaTeX, and given together with --latex it wins, since the
  // document's start and end are then left off.
  const bool latex = fragment || read.has("--latex");
  const bool steps = read.has("--steps");
  // Declared outside the lambda so that the text outlives it.
  std::string text;
  const auto stop = division::fatal_stop_of([&] {
    const division::Factoring factoring = division::factor_polynomial(coefficients);
    // The glyphs and radical signs serve the plain text alone; the LaTeX form takes neither.
    text = latex ? division::latex_factoring(factoring, steps) : division::factoring_text(factoring, steps, glyphs, signs);
  });
  if (latex && !fragment) text = division::latex_document_start() + text + division::latex_document_end();
  // Exact numbers have no fault of their own to stop on; should a floor
  // stop all the same, no answer is better than half of one.
  if (stop) return {"synthdiv: " + division::report_text(*stop, 0) + "\n", 1};
  // Nothing is written after this, so a false from it has no further output to hold back.
  write(text);
  return {};
}

}  // namespace synthdiv::app
