// A problem file from the fuzzer's bytes through the sheet command, both
// forms and both keys: it must never crash, and either refuse the file
// (status 2, one or more lines on standard error, nothing written) or
// write a sheet whose text pages hold at most 66 lines of at most 80
// columns, however wide its tableaux, and whose page holds no tag that the
// file's text brought in, links to the page among them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <vector>

#include "app/sheet_command.h"
#include "fuzz/fuzz_check.h"
#include "tests/doubles/gathered_output.h"
#include "tests/doubles/text_lines.h"
#include "tests/doubles/utf8_glyphs.h"

namespace {

const synthdiv::console::GlyphTable kGlyphs = synthdiv::console::utf8_glyphs();

// Every "<" of the page starts one of the page's own tags: any "<" from
// the file would have been escaped.
void check_tags(std::string_view page) {
  static constexpr std::string_view kTags[] = {
      "!DOCTYPE", "html", "/html", "head", "/head", "meta", "title", "/title", "style", "/style", "body", "/body",
      "header", "/header", "h1", "/h1", "h2", "/h2", "p", "/p", "span", "/span", "main", "/main", "section",
      "/section", "div", "/div", "table", "/table", "tr", "/tr", "td", "/td", "pre", "/pre", "ul", "/ul", "li",
      "/li", "sup", "/sup", "a", "/a"};
  for (std::size_t at = page.find('<'); at != std::string_view::npos; at = page.find('<', at + 1)) {
    const std::string_view rest = page.substr(at + 1);
    std::size_t end = 0;
    while (end < rest.size() && rest[end] != ' ' && rest[end] != '>') ++end;
    bool known = false;
    for (std::string_view tag : kTags) known = known || rest.substr(0, end) == tag;
    FUZZ_CHECK(known);
  }
}

void check_pages(const std::string& text) {
  std::size_t lines = 0;
  std::size_t columns = 0;
  for (char c : text) {
    if (c == '\f') {
      lines = 0;
    } else if (c == '\n') {
      FUZZ_CHECK(++lines <= 66);
      columns = 0;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      FUZZ_CHECK(++columns <= 80);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file(reinterpret_cast<const char*>(data), size);
  // A first line that is a comment is the title too: the one text from
  // outside that the page shows as it was given.
  const std::string title = file.starts_with('#') ? file.substr(1, file.find('\n') - 1) : "Sheet";
  const synthdiv::app::OpenFile open = [&](std::string_view, std::size_t longest_line) {
    return synthdiv::worksheet::text_lines(file, longest_line);
  };
  // The page (with the steps, every text of the key) and the text form,
  // each with the exact key and the screens.
  for (std::string_view form : {"--text", "--steps"}) {
    for (const bool screens : {false, true}) {
      std::vector<std::string_view> arguments = {form, "--title", title, "p.txt"};
      // The links to the page, with the screens' key.
      if (screens) arguments.insert(arguments.begin(), {"--screen", "--page", "https://class.example/?a=1&b=2"});
      const synthdiv::app::CommandRun result = synthdiv::app::gathered([&](const synthdiv::app::WriteText& write) {
        return synthdiv::app::run_sheet_command(arguments, open, kGlyphs, kGlyphs, true, write);
      });
      if (result.status != 0) {
        FUZZ_CHECK(result.status == 2 && result.output.empty() && result.error.ends_with('\n'));
        continue;
      }
      FUZZ_CHECK(result.error.empty() && !result.output.empty());
      if (form == "--text") check_pages(result.output);
      if (form == "--steps") check_tags(result.output);
    }
  }
  return 0;
}
