#include "division/latex_text.h"

#include "division/factoring_text.h"
#include "division/screen_map.h"

namespace synthdiv::division {
namespace {

std::string latex_magnitude(const TermNumber& value, bool) {
  const MagnitudeParts parts = magnitude_parts(value.magnitude);
  if (!parts.denominator.empty()) return "\\frac{" + parts.mantissa + "}{" + parts.denominator + "}";
  if (!parts.exponent.empty()) return parts.mantissa + "\\times10^{" + parts.exponent + "}";
  return parts.mantissa;
}

std::string latex_raised(std::string_view base, int exponent) {
  return std::string(base) + "^{" + std::to_string(exponent) + "}";
}

// The divisor stands under the bar, where it needs no parentheses.
std::string latex_over(std::string_view magnitude, std::string_view divisor, const TermStyle& style) {
  if (divisor.starts_with(style.open) && divisor.ends_with(style.close)) {
    divisor = divisor.substr(style.open.size(), divisor.size() - style.open.size() - style.close.size());
  }
  return "\\frac{" + std::string(magnitude) + "}{" + std::string(divisor) + "}";
}

std::string in_math(std::string_view formula) { return "$" + std::string(formula) + "$"; }

// In display style, so that a fraction in a cell is as large as in the
// equation under the tableau.
std::string cell(const TermNumber& value) { return in_math("\\displaystyle " + number_text(value, kLatexTerms)); }

// Sentences set ragged right, without indents: long numbers break no line
// out of the margin, and each sentence starts flush as on the screen.
std::string flush_left(const std::string& sentences) {
  return "\\begin{flushleft}\n" + sentences + "\\end{flushleft}\n";
}

// A row of the tabular: its first cell, then one cell a number.
std::string row(std::string_view first, const std::vector<TermNumber>& numbers) {
  std::string text(first);
  for (const TermNumber& number : numbers) text += " & " + cell(number);
  return text + " \\\\\n";
}

// The first cell without the bar after it.
std::string without_bar(std::string_view text) { return "\\multicolumn{1}{r}{" + std::string(text) + "}"; }

}  // namespace

constinit const TermStyle kLatexTerms{"+", "-", " ", "\\left(", "\\right)", "x", latex_magnitude, latex_raised,
                                      latex_over};
constinit const ProseStyle kLatexProse{&kLatexTerms, in_math, latex_escaped, "\n\n", "\\ldots", "\\cdot"};

std::string latex_escaped(std::string_view text) {
  std::string escaped;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    switch (c) {
      case '\\': escaped += "\\textbackslash{}"; break;
      case '{': case '}': case '$': case '&': case '#': case '%': case '_':
        escaped += '\\';
        escaped += c;
        break;
      case '^': escaped += "\\textasciicircum{}"; break;
      case '~': escaped += "\\textasciitilde{}"; break;
      case '<': escaped += "\\textless{}"; break;
      case '>': escaped += "\\textgreater{}"; break;
      case '|': escaped += "\\textbar{}"; break;
      // The straight quote of the typewriter face: the default encoding has none of its own.
      case '"': escaped += "\\texttt{\\char34}"; break;
      case '`': escaped += "\\textasciigrave{}"; break;
      // "--" and "---" would be dashes.
      case '-': escaped += k + 1 < text.size() && text[k + 1] == '-' ? "-{}" : "-"; break;
      case '\n': case '\t': escaped += ' '; break;
      default:
        if (static_cast<unsigned char>(c) >= 0x20 && c != '\x7f') escaped += c;
    }
  }
  return escaped;
}

std::string latex_tableau(const DivisionTexts& division) {
  const std::size_t columns = division.coefficients.size();
  std::string text = "\\subsection*{" + latex_escaped(kTitle) + "}\n";
  // Room above and below the fractions in the cells.
  text += "\\begingroup\\renewcommand{\\arraystretch}{2}%\n";
  text += "\\begin{tabular}{r|" + std::string(columns, 'r') + "}\n";
  text += row(cell(division.root), division.coefficients);
  text += row("", division.products);
  text += "\\cline{2-" + std::to_string(columns + 1) + "}\n";
  text += row(without_bar(""), division.values);
  if (division.scale) text += row(without_bar(in_math("\\div " + number_text(*division.scale, kLatexTerms))), division.scaled);
  text += "\\end{tabular}\\endgroup\n\n";
  const EquationSides sides = equation_sides(division, kLatexTerms);
  text += "\\begin{multline*}\n" + sides.dividend + " = \\\\\n" + sides.factored + "\n\\end{multline*}\n";
  return text;
}

std::string latex_division(const DivisionTexts& division, bool with_steps) {
  std::string text = latex_tableau(division);
  if (with_steps) text += "\n" + flush_left(worked_steps(division, kLatexProse));
  return text;
}

std::string latex_factoring(const Factoring& factoring, bool with_steps) {
  return flush_left(factoring_text(factoring, with_steps, FactoringStyle{&kLatexProse, kLatexSigns, latex_tableau}));
}

std::string latex_document_start() {
  return "\\documentclass{article}\n"
         "\\usepackage{amsmath}\n"
         "\\begin{document}\n";
}

std::string latex_document_end() { return "\\end{document}\n"; }

}  // namespace synthdiv::division
