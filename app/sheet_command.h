#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "app/command_words.h"
#include "console/screen_text.h"

namespace synthdiv::app {

// A problem file's text, or the one line that says why it could not be
// read ("cannot read problems.txt: No such file or directory").
struct FileText {
  std::string text;
  std::string error;
};
// Reads a whole file; "-" is standard input. main gives it, so that the
// command does no I/O of its own.
using ReadFile = std::function<FileText(std::string_view path)>;

// synthdiv sheet [--text] [--steps] [--title TEXT] FILE|-
// The worksheet for the problems in FILE: an HTML page, or with --text
// plain text in the glyphs `locale_text` gives (the page always takes
// `utf8_text`). Every line of the file is checked before anything is
// written: each bad one is a line on standard error ("problems.txt:7:
// \"1,5x\" is not a number (term 1 of the polynomial)"), and then nothing
// is written on standard output and the status is 2; so is a file that
// cannot be read or holds no problem.
// `locale_is_utf8` says how the text's title is shown (message_for_terminal).
CommandResult run_sheet_command(std::span<const std::string_view> arguments, const ReadFile& read_file,
                                const console::ScreenToText& locale_text, const console::ScreenToText& utf8_text,
                                bool locale_is_utf8);

// What `synthdiv sheet --help` prints.
std::string sheet_usage_text();

}  // namespace synthdiv::app
