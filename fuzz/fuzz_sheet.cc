// A problem file from the fuzzer's bytes through the sheet command, both
// forms: it must never crash, and either refuse the file (status 2, one or
// more lines on standard error, nothing written) or write a sheet whose
// text pages hold at most 66 lines of at most 80 columns.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/sheet_command.h"
#include "console/cp437.h"
#include "fuzz/fuzz_check.h"

namespace {

std::string rows(const synthdiv::console::Screen& screen) {
  std::string text;
  for (int row = 1; row <= synthdiv::console::kRows; ++row) {
    for (int column = 1; column <= synthdiv::console::kColumns; ++column) {
      text += synthdiv::console::cp437::glyph(screen.at(row, column));
    }
    while (text.ends_with(' ')) text.pop_back();
    text += '\n';
  }
  return text;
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
  const synthdiv::app::ReadFile read = [&](std::string_view) { return synthdiv::app::FileText{file, ""}; };
  for (std::string_view form : {"--text", "--steps"}) {
    const std::string_view arguments[] = {form, "p.txt"};
    const synthdiv::app::CommandResult result = synthdiv::app::run_sheet_command(arguments, read, rows, rows, true);
    if (result.status == 0) {
      FUZZ_CHECK(result.error.empty() && !result.output.empty());
      if (form == "--text") check_pages(result.output);
    } else {
      FUZZ_CHECK(result.status == 2 && result.output.empty() && result.error.ends_with('\n'));
    }
  }
  return 0;
}
