#include "devices/codeset.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace synthdiv::devices {
namespace {

// The environment decides, in the usual order of precedence, and the
// program's own locale stays "C" whatever it says.
TEST(Codeset, FromTheLocaleTheEnvironmentNames) {
  struct Row {
    const char* lc_all;
    const char* lc_ctype;
    const char* lang;
    Codeset expected;
  };
  for (const Row& row : {
           Row{"C.UTF-8", nullptr, nullptr, Codeset::kUtf8},
           Row{"C", nullptr, nullptr, Codeset::kSingleByte},
           Row{nullptr, nullptr, nullptr, Codeset::kSingleByte},
           Row{nullptr, "C.UTF-8", "C", Codeset::kUtf8},
           Row{nullptr, nullptr, "C.UTF-8", Codeset::kUtf8},
           Row{"C", nullptr, "C.UTF-8", Codeset::kSingleByte},
           // A locale that is not installed is the C locale.
           Row{"xx_YY.UTF-8", nullptr, nullptr, Codeset::kSingleByte},
       }) {
    auto set = [](const char* name, const char* value) {
      if (value != nullptr) {
        ::setenv(name, value, 1);
      } else {
        ::unsetenv(name);
      }
    };
    set("LC_ALL", row.lc_all);
    set("LC_CTYPE", row.lc_ctype);
    set("LANG", row.lang);
    EXPECT_EQ(codeset_of_environment(), row.expected)
        << (row.lc_all ? row.lc_all : "-") << " " << (row.lc_ctype ? row.lc_ctype : "-") << " "
        << (row.lang ? row.lang : "-");
  }
  EXPECT_EQ(std::string(std::setlocale(LC_CTYPE, nullptr)), "C");
}

}  // namespace
}  // namespace synthdiv::devices
