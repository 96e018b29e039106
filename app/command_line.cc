#include "app/command_line.h"

#ifndef SYNTHDIV_VERSION
#define SYNTHDIV_VERSION "unknown"
#endif

namespace synthdiv::app {

CommandLine read_command_line(std::span<const std::string_view> arguments) {
  CommandLine line;
  if (!arguments.empty()) {
    const std::string_view command = arguments.front();
    if (command == "divide") line.action = CommandLine::Action::kDivide;
    if (command == "sheet") line.action = CommandLine::Action::kSheet;
    if (command == "generate") line.action = CommandLine::Action::kGenerate;
    if (line.action != CommandLine::Action::kRun) {
      line.command_arguments.assign(arguments.begin() + 1, arguments.end());
      return line;
    }
  }
  bool help = false;
  bool version = false;
  for (std::string_view argument : arguments) {
    if (argument == "--help") {
      help = true;
    } else if (argument == "--version") {
      version = true;
    } else if (argument == "--steps") {
      line.steps = true;
    } else {
      // An unknown word anywhere means the user expects something this
      // program does not do: refuse it rather than half-obey the rest.
      line.action = CommandLine::Action::kRefuse;
      line.refused = std::string(argument);
      return line;
    }
  }
  if (help) {
    line.action = CommandLine::Action::kHelp;
  } else if (version) {
    line.action = CommandLine::Action::kVersion;
  }
  return line;
}

std::string usage_text() {
  return "Usage: synthdiv [--steps] [--help | --version]\n"
         "       synthdiv divide [--steps] POLYNOMIAL ROOT...\n"
         "       synthdiv sheet [--text] [--steps] [--title TEXT] FILE|-\n"
         "       synthdiv generate N [--seed S] [--degree D] [--roots K] [--range A..B]\n"
         "                           [--leading L | --leading A..B]\n"
         "\n"
         "Shows the synthetic division of a polynomial by (x - r), full screen.\n"
         "Type the coefficients highest power first, one per field, each ended by\n"
         "Enter; an empty entry ends them, and the eighth ends them by itself.\n"
         "Then type a root r and press Enter: the tableau and the equation are\n"
         "shown. Press any key to go on to the next root.\n"
         "\n"
         "Keys while typing a number:\n"
         "  Enter             take the number\n"
         "  Backspace, Left   delete the last character\n"
         "  Esc               delete the whole entry\n"
         "  other arrows, function keys\n"
         "                    type a blank that ends the number there\n"
         "Every other key, Ctrl-C and Ctrl-Z included, is typed as a character.\n"
         "\n"
         "To end the program, press Enter on an empty root; the last screen stays.\n"
         "\n"
         "When standard input or output is not a terminal (a pipe or a file), or\n"
         "TERM is dumb, keys are read as lines from standard input and each screen\n"
         "is printed as plain text: at every pause after a division and at the end.\n"
         "The end of the input ends the program like an empty root.\n"
         "  printf '1\\n-6\\n11\\n-6\\n\\n2\\n' | synthdiv\n"
         "\n"
         "synthdiv divide prints, for each root, the screen shown after that\n"
         "division, one after another, apart by a line holding a form feed:\n"
         "  synthdiv divide \"x^3 - 6x^2 + 11x - 6\" 2\n"
         "  synthdiv divide \"1 -6 11 -6\" 2 -1/3 1.5e-2\n"
         "  synthdiv divide --steps \"2x^4 - x + 1/2\" -1\n"
         "The polynomial is its coefficients, highest power first, apart by blanks\n"
         "or commas, or a polynomial in x as people write it (terms in any order,\n"
         "like terms add, missing powers are 0); degree 0 to 7. Numbers are read as\n"
         "typed (decimals, exponents, fractions a/b, &H &O &B), but a word that is\n"
         "not wholly a number is an error: one line on standard error, status 2,\n"
         "nothing printed. A root such as -2 is a root, not an option.\n"
         "\n"
         "synthdiv sheet makes a worksheet to print, with its answer key, from a\n"
         "file of problems, one a line (\"x^3 - 6x^2 + 11x - 6 : 2 3\"): an HTML\n"
         "page, or with --text pages of plain text. synthdiv generate makes such\n"
         "problems with whole roots to order. For their options:\n"
         "  synthdiv sheet --help, synthdiv generate --help\n"
         "  synthdiv generate 12 --seed 7 --degree 3 | synthdiv sheet - > sheet.html\n"
         "\n"
         "  --steps     after each division's screen, the steps in words, one\n"
         "              sentence a line; in text mode and with divide (the full\n"
         "              screen shows the tableau alone)\n"
         "  --help      show this text and exit\n"
         "  --version   show the version and exit\n"
         "\n"
         "The manual: man synthdiv\n";
}

std::string version_text() { return "synthdiv " SYNTHDIV_VERSION "\n"; }

std::string shown_argument(std::string_view argument) {
  std::string shown;
  for (char c : argument) {
    const auto byte = static_cast<unsigned char>(c);
    shown += byte < 0x20 || byte == 0x7F ? '?' : c;
  }
  return shown;
}

std::string refusal_text(std::string_view argument) {
  return "synthdiv: unknown argument '" + shown_argument(argument) + "' (try 'synthdiv --help')\n";
}

std::string steps_refusal_text() {
  return "synthdiv: --steps shows the steps where screens are printed as text (keys from a pipe, or "
         "TERM=dumb); on this terminal use 'synthdiv divide --steps POLYNOMIAL ROOT...'\n";
}

}  // namespace synthdiv::app
