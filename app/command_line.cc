/*
 * Turns the program's arguments into a single CommandLine action, supplies the fixed texts for
 * help, version and refusals, and escapes control bytes in text that came from outside. Reading
 * has two stages: a first word that names a command hands all the later words to it unread, and
 * otherwise the program's own few options are scanned to the end. Escaping has two stages too:
 * shown_argument is applied while a message is being built, and message_for_terminal to the
 * finished message, once the terminal's codeset is known. The functions share no state, so the
 * only order that matters is that of the two escaping steps.
 */
#include "app/command_line.h"

#include <algorithm>

#include "division/quoted_text.h"

#ifndef SYNTHDIV_VERSION
// A build that defines this must give a string literal, because version_text joins it to its
// neighbours by literal concatenation.
#define SYNTHDIV_VERSION "unknown"
#endif

namespace synthdiv::app {

CommandLine read_command_line(std::span<const std::string_view> arguments) {
  CommandLine line;
  if (!arguments.empty()) {
    // Only the first word can name a command: "sheet --help" is kSheet with "--help" left for the
    // command, while "--help sheet" goes on to the option loop and is refused for "sheet".
    const std::string_view command = arguments.front();
    if (command == "divide") line.action = CommandLine::Action::kDivide;
    if (command == "factor") line.action = CommandLine::Action::kFactor;
    if (command == "sheet") line.action = CommandLine::Action::kSheet;
    if (command == "generate") line.action = CommandLine::Action::kGenerate;
    if (command == "practice") line.action = CommandLine::Action::kPractice;
    // kRun is the default, so an action that is still kRun means no command name matched.
    if (line.action != CommandLine::Action::kRun) {
      // These are views, not copies: the characters of the arguments must outlive the returned
      // CommandLine.
      line.command_arguments.assign(arguments.begin() + 1, arguments.end());
      return line;
    }
  }
  // Help and version are only noted here and decided after the loop, so that an unknown word
  // further on still refuses the line ("--help 3" is refused for "3") and help wins over version
  // in either order.
  bool help = false;
  bool version = false;
  for (std::string_view argument : arguments) {
    if (argument == "--help" || argument == "-h") {
      help = true;
    } else if (argument == "--version" || argument == "-V") {
      version = true;
    } else if (argument == "--steps") {
      line.steps = true;
    } else {
      // An unknown word anywhere means the user expects something this
      // program does not do: refuse it rather than half-obey the rest.
      line.action = CommandLine::Action::kRefuse;
      // An empty argument is refused as well and leaves this string empty, so callers must test
      // the action, not whether this has text.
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

// A screen's worth: the whole story is in the manual page, and each command
// tells its own with --help.
std::string usage_text() {
  return "Usage: synthdiv [--steps]              the full-screen program\n"
         "       synthdiv COMMAND [OPTIONS] ...  a command ('synthdiv COMMAND --help')\n"
         "\n"
         "Shows the synthetic division of a polynomial by (x - r), full screen. Type\n"
         "the coefficients highest power first, each ended by Enter, and an empty\n"
         "entry after the last; then a root r and Enter. Any key goes on to the next\n"
         "root; Enter on an empty root ends the program. Backspace and Left delete a\n"
         "character, Esc the whole entry. With keys from a pipe or a file, or with\n"
         "TERM=dumb, each screen is printed as plain text:\n"
         "  printf '1\\n-6\\n11\\n-6\\n\\n2\\n\\n\\n' | synthdiv\n"
         "\n"
         "Commands:\n"
         "  divide POLYNOMIAL ROOT...  each division's screen; --exact for fractions\n"
         "  factor POLYNOMIAL          every rational root by synthetic division\n"
         "  practice POLYNOMIAL ROOT   a division to fill in, each box checked at once\n"
         "  sheet FILE                 a worksheet to print, with its answer key\n"
         "  generate N                 problems with whole roots to order, for sheet\n"
         "\n"
         "  --steps        the steps in words after each screen printed as text\n"
         "  -h, --help     show this text and exit\n"
         "  -V, --version  show the version and exit\n"
         "\n"
         "The manual: man synthdiv\n";
}

std::string version_text() { return "synthdiv " SYNTHDIV_VERSION "\n"; }

namespace {

// How many bytes the UTF-8 character starting with `lead` takes, counting
// an invalid lead as one byte.
std::size_t utf8_length(unsigned char lead) {
  // The bytes C0, C1 and F5 to FF never start a valid UTF-8 character, and 80 to BF only continue
  // one, so all of them count as one byte.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 1;
}

// Continuation bytes have 10 as their top two bits, which is the range 80 to BF.
bool continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
bool c1(unsigned char byte) { return byte >= 0x80 && byte <= 0x9F; }

void append_escaped(std::string& out, std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  for (char c : bytes) {
    // A plain char may be signed; without the cast a byte such as 0x9B could be negative and index
    // outside kHex. As unsigned it splits into 9 and b, giving \x9b.
    const auto byte = static_cast<unsigned char>(c);
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
  }
}

// Whether a character (one byte, or the bytes of one UTF-8 character) is a
// C1 control to a terminal of this codeset.
bool c1_control(std::string_view character, bool utf8) {
  // The character must not be empty, since its first byte is read unconditionally.
  const auto lead = static_cast<unsigned char>(character[0]);
  // In UTF-8 a single byte from 80 to 9F is a stray one, and an encoded C1 control is C2 followed
  // by 80 to 9F. E2 80 9B holds such bytes too but is one ordinary character, so it passes; the
  // line below, for other codesets, catches it by its 80.
  if (utf8) return character.size() == 1 ? c1(lead) : lead == 0xC2 && c1(static_cast<unsigned char>(character[1]));
  return std::any_of(character.begin(), character.end(), [](char c) { return c1(static_cast<unsigned char>(c)); });
}

}  // namespace

std::string shown_argument(std::string_view argument) {
  std::string shown;
  for (char c : argument) {
    const auto byte = static_cast<unsigned char>(c);
    // Line feeds fall in this range, so an argument cannot break a one-line message in two. Bytes
    // from 0x80 up pass through here, because whether they are controls is not yet known.
    if (byte < 0x20 || byte == 0x7F) {
      append_escaped(shown, std::string_view(&c, 1));
    } else {
      shown += c;
    }
  }
  return shown;
}

// Cuts the message into characters and escapes or copies each one whole. Only C1 controls are
// looked for, so an ESC byte would pass: outside text must have gone through shown_argument before
// it was put in the message.
std::string message_for_terminal(std::string_view message, bool utf8) {
  std::string shown;
  for (std::size_t at = 0; at < message.size();) {
    std::size_t length = utf8_length(static_cast<unsigned char>(message[at]));
    // A character that is cut short or broken falls back to its first byte alone, which also ends
    // this loop. In "\xe9t", E9 asks for three bytes but 't' continues nothing, so E9 is taken as
    // one byte and 't' is read afresh.
    for (std::size_t i = 1; i < length; ++i) {
      if (at + i >= message.size() || !continuation(static_cast<unsigned char>(message[at + i]))) length = 1;
    }
    const std::string_view character = message.substr(at, length);
    if (c1_control(character, utf8)) {
      append_escaped(shown, character);
    } else {
      shown += character;
    }
    // The length is at least 1, so the loop moves forward on malformed input too.
    at += length;
  }
  return shown;
}

// The closing line feed is added outside shown_argument, which would otherwise turn it into \x0a.
std::string refusal_text(std::string_view argument) {
  return "synthdiv: unknown argument " + shown_argument(division::quoted(argument, '\'')) + " (try 'synthdiv --help')\n";
}

std::string exact_refusal_text() {
  return "synthdiv: --exact is for the divisions printed as text; the screen keeps its own numbers: use "
         "'synthdiv divide --exact POLYNOMIAL ROOT...'\n";
}

std::string steps_refusal_text() {
  return "synthdiv: --steps shows the steps where screens are printed as text (keys from a pipe, or "
         "TERM=dumb); on this terminal use 'synthdiv divide --steps POLYNOMIAL ROOT...'\n";
}

}  // namespace synthdiv::app
