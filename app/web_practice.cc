// The page's views outside the terminal (the practice grid, the factor
// chain, a division typed in from the address) call the program's own
// readers and checker through these functions, so that every rule and every
// sentence stays in one place. Each takes texts and returns one JSON object
// as text, kept until the next call; the practice problem in use stays here
// between calls.
#include <emscripten.h>

#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devices/glyph_encoding.h"
#include "division/divisor_reading.h"
#include "division/exact_division.h"
#include "division/factoring.h"
#include "division/factoring_text.h"
#include "division/fatal_stop.h"
#include "division/polynomial_reading.h"
#include "division/practice_check.h"
#include "division/signed_terms.h"
#include "worksheet/problem_generator.h"

namespace synthdiv::web {
namespace {

// A JSON object written member by member.
class Json {
 public:
  Json& text(std::string_view name, std::string_view value) {
    key(name);
    quote(value);
    return *this;
  }
  Json& number(std::string_view name, long long value) {
    key(name);
    out_ += std::to_string(value);
    return *this;
  }
  Json& texts(std::string_view name, const std::vector<std::string>& values) {
    key(name);
    out_ += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i > 0) out_ += ',';
      quote(values[i]);
    }
    out_ += ']';
    return *this;
  }
  // A member whose value is JSON already.
  Json& raw(std::string_view name, std::string_view json) {
    key(name);
    out_ += json;
    return *this;
  }
  std::string done() { return out_ + '}'; }

 private:
  void key(std::string_view name) {
    out_ += out_.size() > 1 ? "," : "";
    quote(name);
    out_ += ':';
  }
  void quote(std::string_view value) {
    out_ += '"';
    for (const char c : value) {
      const auto byte = static_cast<unsigned char>(c);
      if (c == '"' || c == '\\') {
        out_ += '\\';
        out_ += c;
      } else if (byte < 0x20) {
        constexpr char kHex[] = "0123456789abcdef";
        out_ += "\\u00";
        out_ += kHex[byte >> 4];
        out_ += kHex[byte & 15];
      } else {
        out_ += c;
      }
    }
    out_ += '"';
  }
  std::string out_ = "{";
};

std::string error_json(std::string_view message) { return Json().text("error", message).done(); }

// The last answer handed back, alive until the next call.
const char* answer(std::string json) {
  static std::string kept;
  kept = std::move(json);
  return kept.c_str();
}

// The readers' messages end by where the text stood on a command line,
// " (root 1)"; on the page each text has a field of its own, which the
// message names instead.
std::string without_place(std::string message, std::string_view place) {
  if (message.size() >= place.size() && message.compare(message.size() - place.size(), place.size(), place) == 0) {
    message.resize(message.size() - place.size());
  }
  return message;
}

struct ReadProblem {
  division::PolynomialReading polynomial;
  division::DivisorReading divisor;
  std::string error;  // a whole sentence for the page
};

ReadProblem read_problem(std::string_view polynomial_text, std::string_view divisor_text) {
  ReadProblem read;
  read.polynomial = division::read_polynomial(polynomial_text);
  if (!read.polynomial.error.empty() || !read.polynomial.exact_error.empty()) {
    const std::string& error = read.polynomial.error.empty() ? read.polynomial.exact_error : read.polynomial.error;
    read.error = "The polynomial: " + error + ".";
    return read;
  }
  if (divisor_text.find_first_not_of(" \t") == std::string_view::npos) {
    read.error = "No root or divisor given: type a root such as 2, or a divisor such as 2x - 1.";
    return read;
  }
  read.divisor = division::read_divisor(divisor_text, 1);
  if (!read.divisor.error.empty() || !read.divisor.exact_error.empty()) {
    std::string error = read.divisor.error.empty() ? read.divisor.exact_error : read.divisor.error;
    error = without_place(without_place(std::move(error), " (root 1)"), " (divisor 1)");
    read.error = "The root or divisor: " + error + ".";
  }
  return read;
}

std::string step_name(division::Step step) {
  switch (step) {
    case division::Step::kBringDown: return "bring down";
    case division::Step::kProduct: return "product";
    case division::Step::kValue: return "value";
    case division::Step::kQuotient: return "quotient";
    case division::Step::kRemainder: return "remainder";
  }
  return "";
}

std::string verdict_name(division::Verdict verdict) {
  switch (verdict) {
    case division::Verdict::kEmpty: return "empty";
    case division::Verdict::kRight: return "right";
    case division::Verdict::kClose: return "close";
    case division::Verdict::kWrong: return "wrong";
    case division::Verdict::kCarried: return "carried";
    case division::Verdict::kNotANumber: return "not a number";
  }
  return "";
}

std::optional<division::PracticeProblem>& current_problem() {
  static std::optional<division::PracticeProblem> problem;
  return problem;
}

// The problem as the page lays out its grid: what is given, and each box
// with its step, its column and the label a screen reader speaks, in the
// order the division is done. The boxes' numbers stay here.
std::string problem_json(const division::PracticeProblem& problem, std::string_view seed) {
  const division::DivisionTexts& texts = problem.texts;
  std::vector<std::string> coefficients;
  for (const division::TermNumber& number : texts.coefficients) coefficients.push_back(division::number_text(number));
  std::string cells = "[";
  for (const division::PracticeCell& cell : problem.cells) {
    if (cells.size() > 1) cells += ',';
    cells += Json().text("step", step_name(cell.step)).number("column", cell.column).text("label", cell.label).done();
  }
  cells += ']';
  Json json;
  json.text("given", division::given_text(problem))
      .text("root", division::number_text(texts.root))
      .text("divisor", texts.divisor)
      .texts("coefficients", coefficients)
      .text("scale", texts.scale ? division::number_text(*texts.scale) : "")
      .raw("cells", cells);
  if (!seed.empty()) json.text("seed", seed);
  return json.done();
}

const char* start_problem(division::PracticeProblem problem, std::string_view seed) {
  std::string json = problem_json(problem, seed);
  current_problem() = std::move(problem);
  return answer(std::move(json));
}

// The learner's answers, one a line, box by box.
std::vector<std::string> answer_lines(std::string_view text) {
  std::vector<std::string> lines;
  for (;;) {
    const std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return lines;
    text.remove_prefix(end + 1);
  }
}

std::optional<std::uint64_t> seed_number(std::string_view text) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace
}  // namespace synthdiv::web

using namespace synthdiv;

extern "C" {

// A problem typed in: a polynomial in any form divide reads, and a root or
// a divisor ax - b.
EMSCRIPTEN_KEEPALIVE const char* page_practice_typed(const char* polynomial, const char* divisor) {
  const web::ReadProblem read = web::read_problem(polynomial, divisor);
  if (!read.error.empty()) return web::answer(web::error_json(read.error));
  return web::start_problem(division::practice_problem(read.polynomial, read.divisor), "");
}

// A problem made to order, as practice and generate make them: the
// polynomial's degree, the range its whole roots come from, the range of
// its leading coefficient, and the seed as decimal digits.
EMSCRIPTEN_KEEPALIVE const char* page_practice_made(int degree, int root_low, int root_high, int leading_low,
                                                    int leading_high, const char* seed_text) {
  const std::optional<std::uint64_t> seed = web::seed_number(seed_text);
  if (!seed) return web::answer(web::error_json("The seed is a whole number from 0 to 18446744073709551615."));
  if (degree < 1 || degree > 7) return web::answer(web::error_json("The degree is from 1 to 7."));
  constexpr int kWidest = 999;  // as practice's options: past this no number fits a field
  for (const int bound : {root_low, root_high, leading_low, leading_high}) {
    if (bound < -kWidest || bound > kWidest) {
      return web::answer(web::error_json("The ranges are whole numbers from -999 to 999."));
    }
  }
  if (root_low > root_high || leading_low > leading_high) {
    return web::answer(web::error_json("A range goes from its lower number to its higher one."));
  }
  worksheet::GeneratorSettings settings;
  settings.seed = *seed;
  settings.degree = degree;
  settings.root_low = root_low;
  settings.root_high = root_high;
  settings.leading_low = leading_low;
  settings.leading_high = leading_high;
  const worksheet::Generation generation = worksheet::generate_problems(settings);
  if (!generation.error.empty()) {
    std::string error = generation.error;
    error[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(error[0])));
    return web::answer(web::error_json(error + "."));
  }
  const worksheet::GeneratedProblem& made = generation.problems.front();
  const std::vector<exact::Rational> coefficients(made.coefficients.begin(), made.coefficients.end());
  return web::start_problem(division::practice_problem(division::divide_exactly(
                                coefficients, made.roots.front(), exact::Notation::kDecimal)),
                            seed_text);
}

// The answers, one a line in the boxes' order: each box's verdict and
// sentence, how many are right, and the first that breaks its step.
EMSCRIPTEN_KEEPALIVE const char* page_practice_check(const char* answers) {
  if (!web::current_problem()) return web::answer(web::error_json("No problem to check."));
  const std::vector<std::string> lines = web::answer_lines(answers);
  const division::PracticeCheck check = division::check_practice(*web::current_problem(), lines);
  std::string cells = "[";
  for (const division::CellCheck& cell : check.cells) {
    if (cells.size() > 1) cells += ',';
    cells += web::Json().text("verdict", web::verdict_name(cell.verdict)).text("message", cell.message).done();
  }
  cells += ']';
  return web::answer(web::Json()
                         .raw("cells", cells)
                         .number("right", check.right)
                         .number("firstWrong", check.first_wrong)
                         .done());
}

// The next box that is not right, filled in, with its step's sentence.
EMSCRIPTEN_KEEPALIVE const char* page_practice_hint(const char* answers) {
  if (!web::current_problem()) return web::answer(web::error_json("No problem for a hint."));
  const std::vector<std::string> lines = web::answer_lines(answers);
  const division::PracticeHint hint = division::practice_hint(*web::current_problem(), lines);
  return web::answer(web::Json().number("cell", hint.cell).text("text", hint.text).text("sentence", hint.sentence).done());
}

// Every box filled in, and the steps in words, one sentence a line.
EMSCRIPTEN_KEEPALIVE const char* page_practice_show() {
  if (!web::current_problem()) return web::answer(web::error_json("No problem to show."));
  const division::PracticeShow show = division::practice_show(*web::current_problem());
  return web::answer(web::Json().texts("answers", show.answers).text("steps", show.steps).done());
}

// The factor chain of a polynomial, as `factor` writes it, with its steps
// in words or without.
EMSCRIPTEN_KEEPALIVE const char* page_factor(const char* polynomial_text, int with_steps) {
  const division::PolynomialReading polynomial = division::read_polynomial(polynomial_text);
  if (!polynomial.error.empty()) return web::answer(web::error_json("The polynomial: " + polynomial.error + "."));
  if (!polynomial.exact_error.empty()) {
    return web::answer(web::error_json("The polynomial: " + polynomial.exact_error + "."));
  }
  std::vector<exact::Rational> coefficients;
  for (const exact::WrittenNumber& number : polynomial.written) coefficients.push_back(number.value);
  std::string refusal = division::why_not_factored(coefficients);
  if (!refusal.empty()) {
    refusal[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(refusal[0])));
    return web::answer(web::error_json(refusal + "."));
  }
  std::string text;
  const auto stop = division::fatal_stop_of([&] {
    text = division::factoring_text(division::factor_polynomial(coefficients), with_steps != 0,
                                    devices::glyph_table(devices::GlyphEncoding::kUtf8), division::kUtf8Signs);
  });
  if (stop) return web::answer(web::error_json(division::report_text(*stop, 0)));
  return web::answer(web::Json().text("text", text).done());
}

// A division as the keys the terminal takes for it: each coefficient's
// number, and the root (b/a for a divisor ax - b), as `divide --exact`
// writes them. A number too long for the terminal's line is given as the
// screen would write it.
EMSCRIPTEN_KEEPALIVE const char* page_division_keys(const char* polynomial_text, const char* divisor_text) {
  const web::ReadProblem read = web::read_problem(polynomial_text, divisor_text);
  if (!read.error.empty()) return web::answer(web::error_json(read.error));
  const division::PracticeProblem problem = division::practice_problem(read.polynomial, read.divisor);
  constexpr std::size_t kLongest = 60;
  const auto key_text = [&](const division::TermNumber& exact_number, const numtext::Real& real) {
    std::string text = division::number_text(exact_number);
    return text.size() <= kLongest ? text : division::number_text(division::term_number(real));
  };
  std::vector<std::string> coefficients;
  for (int k = 0; k < read.polynomial.count; ++k) {
    coefficients.push_back(key_text(problem.texts.coefficients[static_cast<std::size_t>(k)],
                                    read.polynomial.coefficients[static_cast<std::size_t>(k)]));
  }
  return web::answer(
      web::Json().texts("coefficients", coefficients).text("root", key_text(problem.texts.root, read.divisor.root)).done());
}

}  // extern "C"
