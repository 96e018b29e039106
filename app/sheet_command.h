#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "app/command_words.h"
#include "console/screen_text.h"
#include "worksheet/problem_file.h"

namespace synthdiv::app {

// Opens a problem file to be read a line at a time, lines longer than
// `longest_line` refused; "-" is standard input. A file that cannot be
// opened fails on its first line ("cannot open problems.txt: No such file
// or directory"). main gives it, so that the command does no I/O of its own.
using OpenFile = std::function<worksheet::NextLine(std::string_view path, std::size_t longest_line)>;

// synthdiv sheet [--text] [--steps] [--screen] [--title TEXT] [--page URL] FILE|-
// The worksheet for the problems in FILE: an HTML page, or with --text
// plain text in the locale's glyphs `locale_glyphs` (the page always takes
// `utf8_glyphs`). The key is exact, or with --screen the program's
// screens. With --page, each problem links to the class's page at URL, its
// practice view opened on the problem (worksheet/practice_links.h); an
// address that is not http, https or file is refused. Every line of the file is checked before anything is written:
// each bad one is a line on standard error ("problems.txt:7: \"1,5x\" is
// not a number (term 1 of the polynomial)"), and then nothing is written on
// standard output and the status is 2; so is a file that cannot be read,
// holds no problem, or passes a bound of problem_file.h ("standard input:
// more than 100000 problems"). Only the problems' text is kept: the sheet
// goes out through `write` as it is made, each division worked out again
// as it is written.
// `locale_is_utf8` says how the text's title is shown (message_for_terminal).
CommandResult run_sheet_command(std::span<const std::string_view> arguments, const OpenFile& open_file,
                                const console::GlyphTable& locale_glyphs, const console::GlyphTable& utf8_glyphs,
                                bool locale_is_utf8, const WriteText& write);

// What `synthdiv sheet --help` prints.
std::string sheet_usage_text();

}  // namespace synthdiv::app
