#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/divide_command.h"
#include "app/factor_command.h"
#include "app/generate_command.h"
#include "app/practice_command.h"
#include "app/practice_session.h"
#include "app/sheet_command.h"
#include "app/main_loop.h"
#include "app/text_mode_steps.h"
#include "devices/codeset.h"
#include "console/console.h"
#include "devices/fd_io.h"
#include "devices/headless_backend.h"
#include "devices/terminal_backend.h"
#include "devices/text_output.h"

namespace {

using namespace synthdiv;

// A terminal that cannot move its cursor: an editor's shell buffer, some IDE
// consoles. An unset or empty TERM is not taken as one: every terminal in
// use today understands the cursor sequences.
bool dumb_terminal() {
  const char* term = std::getenv("TERM");
  return term != nullptr && std::string_view(term) == "dumb";
}

devices::GlyphEncoding text_encoding(devices::Codeset codeset) {
  return codeset == devices::Codeset::kUtf8 ? devices::GlyphEncoding::kUtf8 : devices::GlyphEncoding::kAscii;
}

// A message on standard error, with no C1 control of the locale's codeset
// in the texts from outside that it shows.
void write_message(std::string_view message) {
  const bool utf8 = devices::codeset_of_environment() == devices::Codeset::kUtf8;
  devices::write_all(STDERR_FILENO, app::message_for_terminal(message, utf8));
}

// Plain text, for pipes, scripts, screen readers and dumb terminals; a
// failed read or write turns the run's status into 1. With the steps the
// screens go out through TextModeSteps, each followed by its steps.
int run_headless(devices::Codeset codeset, bool steps) {
  devices::HeadlessBackend backend(STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO, codeset);
  if (!steps) {
    console::Console screen(backend);
    return backend.exit_status(app::run_main_loop(screen));
  }
  devices::TextOutput output(STDOUT_FILENO, STDERR_FILENO);
  const devices::GlyphEncoding encoding = text_encoding(codeset);
  app::TextModeSteps with_steps(
      backend, [&output](std::string_view text) { return output.write(text); },
      [encoding](const console::Screen& screen) { return devices::snapshot_text(screen, encoding); });
  console::Console screen(with_steps);
  const int status = app::run_main_loop(screen, with_steps.division_shown());
  if (!output.failed()) backend.tell_of_unread_keys();
  return output.exit_status(backend.exit_status(status));
}

// A command's text goes out as it is made, in writes of a pipe's size;
// its error lines follow what it wrote. Memory running out ends it with
// one line rather than an abort, whatever it had written kept.
using Command = std::function<app::CommandResult(const app::WriteText& write)>;
int run_command(const Command& command) {
  devices::TextOutput output(STDOUT_FILENO, STDERR_FILENO, 65536);
  app::CommandResult result;
  try {
    result = command([&output](std::string_view text) { return output.write(text); });
  } catch (const std::bad_alloc&) {
    result = {"synthdiv: out of memory\n", 1};
  }
  output.flush();
  if (!result.error.empty()) write_message(result.error);
  return output.exit_status(result.status);
}

// synthdiv divide: text on standard output whatever it is, in the glyphs
// of the locale.
int run_divide(std::span<const std::string_view> arguments) {
  const devices::GlyphEncoding encoding = text_encoding(devices::codeset_of_environment());
  const console::GlyphTable glyphs = devices::glyph_table(encoding);
  return run_command([&](const app::WriteText& write) { return app::run_divide_command(arguments, glyphs, write); });
}

// A problem file, or standard input for "-", read a line at a time.
worksheet::NextLine open_problem_file(std::string_view path, std::size_t longest_line) {
  auto reader = std::make_shared<devices::LineReader>(path, longest_line);
  return [reader]() -> worksheet::FileLine {
    using Kind = worksheet::FileLine::Kind;
    switch (reader->next()) {
      case devices::LineReader::Read::kLine:
        return {Kind::kLine, reader->line()};
      case devices::LineReader::Read::kTooLong:
        return {Kind::kTooLong, {}};
      case devices::LineReader::Read::kEnd:
        return {Kind::kEnd, {}};
      case devices::LineReader::Read::kFailed:
        break;
    }
    return {Kind::kFailed, reader->line()};
  };
}

// synthdiv factor: as divide prints, the roots' ± and √ too where the
// locale is UTF-8, and +/- and sqrt() elsewhere.
int run_factor(std::span<const std::string_view> arguments) {
  const bool utf8 = devices::codeset_of_environment() == devices::Codeset::kUtf8;
  const console::GlyphTable glyphs =
      devices::glyph_table(utf8 ? devices::GlyphEncoding::kUtf8 : devices::GlyphEncoding::kAscii);
  const division::RadicalSigns& signs = utf8 ? division::kUtf8Signs : division::kAsciiSigns;
  return run_command(
      [&](const app::WriteText& write) { return app::run_factor_command(arguments, glyphs, signs, write); });
}

// synthdiv sheet: the page in UTF-8, its charset; the text in the glyphs
// of the locale, as divide prints.
int run_sheet(std::span<const std::string_view> arguments) {
  const devices::Codeset codeset = devices::codeset_of_environment();
  const console::GlyphTable locale_glyphs = devices::glyph_table(text_encoding(codeset));
  const console::GlyphTable utf8_glyphs = devices::glyph_table(devices::GlyphEncoding::kUtf8);
  return run_command([&](const app::WriteText& write) {
    return app::run_sheet_command(arguments, open_problem_file, locale_glyphs, utf8_glyphs,
                                  codeset == devices::Codeset::kUtf8, write);
  });
}

// synthdiv generate: without --seed, the clock's nanoseconds, which the
// file's first line records.
int run_generate(std::span<const std::string_view> arguments) {
  return run_command([&](const app::WriteText& write) {
    return app::run_generate_command(
        arguments,
        [] { return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()); },
        write);
  });
}

// Without --seed, the clock's nanoseconds, as generate takes them.
std::uint64_t clock_seed() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// synthdiv practice: the drill's questions on standard output and its
// answers a line at a time from standard input, typed or piped alike. The
// end of input ends it as any answer would not; a failed read is told and
// makes the status 1.
int run_practice(std::span<const std::string_view> arguments) {
  app::PracticeSetup setup = app::read_practice_command(arguments, clock_seed);
  if (setup.help || setup.refusal) {
    return run_command([&setup](const app::WriteText& write) {
      if (setup.help) write(app::practice_usage_text());
      return setup.refusal.value_or(app::CommandResult{});
    });
  }
  constexpr std::size_t kLongestAnswer = 65536;
  const bool utf8 = devices::codeset_of_environment() == devices::Codeset::kUtf8;
  devices::TextOutput output(STDOUT_FILENO, STDERR_FILENO);
  devices::LineReader input("-", kLongestAnswer);
  app::PracticeSession session(std::move(setup.problems), std::move(setup.opening));
  app::PracticeSession::Reply reply = session.start();
  output.write(app::message_for_terminal(reply.text, utf8));
  while (reply.wants_line && !output.failed()) {
    const devices::LineReader::Read read = input.next();
    if (read == devices::LineReader::Read::kLine) {
      reply = session.feed(input.line());
      output.write(app::message_for_terminal(reply.text, utf8));
      continue;
    }
    output.write(app::message_for_terminal(session.end_of_input(), utf8));
    if (read == devices::LineReader::Read::kFailed) {
      write_message("synthdiv: " + std::string(input.line()) + "\n");
      return output.exit_status(1);
    }
    if (read == devices::LineReader::Read::kTooLong) {
      write_message("synthdiv: an answer longer than " + std::to_string(kLongestAnswer) + " characters\n");
      return output.exit_status(app::kUsageStatus);
    }
    break;
  }
  return output.exit_status(0);
}

// The only place that chooses a backend: a real terminal when both ends are
// one and it can move its cursor; otherwise plain text. Pipes and files carry
// UTF-8 whatever the locale; plain text shown on a terminal (a dumb one, or
// one whose keys come from a file) is in that terminal's codeset. The full
// screen has no room for the steps: asked for there, they are refused
// before the terminal is touched.
int run(bool steps) {
  if (!devices::TerminalBackend::usable(STDIN_FILENO, STDOUT_FILENO)) {
    const bool onto_terminal = ::isatty(STDOUT_FILENO) == 1;
    return run_headless(onto_terminal ? devices::codeset_of_environment() : devices::Codeset::kUtf8, steps);
  }
  const devices::Codeset codeset = devices::codeset_of_environment();
  if (dumb_terminal()) return run_headless(codeset, steps);
  if (steps) {
    write_message(app::steps_refusal_text());
    return app::kUsageStatus;
  }
  devices::TerminalBackend backend(STDIN_FILENO, STDOUT_FILENO, codeset);
  console::Console screen(backend);
  return backend.exit_status(app::run_main_loop(screen));
}

}  // namespace

int main(int argc, char** argv) {
  // The command's words are views of argv's own; the list of them made
  // here goes once they are read.
  const app::CommandLine line =
      app::read_command_line(std::vector<std::string_view>(argv + (argc > 0 ? 1 : 0), argv + argc));
  // Answered before the terminal is touched, so `synthdiv --help` never
  // clears the screen.
  switch (line.action) {
    case app::CommandLine::Action::kHelp:
    case app::CommandLine::Action::kVersion: {
      devices::TextOutput output(STDOUT_FILENO, STDERR_FILENO);
      output.write(line.action == app::CommandLine::Action::kHelp ? app::usage_text() : app::version_text());
      return output.exit_status(0);
    }
    case app::CommandLine::Action::kRefuse:
      // The screen's numbers are its own: exact ones are for the commands.
      write_message(line.refused == "--exact" ? app::exact_refusal_text() : app::refusal_text(line.refused));
      return app::kUsageStatus;
    case app::CommandLine::Action::kDivide:
      return run_divide(line.command_arguments);
    case app::CommandLine::Action::kFactor:
      return run_factor(line.command_arguments);
    case app::CommandLine::Action::kSheet:
      return run_sheet(line.command_arguments);
    case app::CommandLine::Action::kGenerate:
      return run_generate(line.command_arguments);
    case app::CommandLine::Action::kPractice:
      return run_practice(line.command_arguments);
    case app::CommandLine::Action::kRun:
      break;
  }
  return run(line.steps);
}
