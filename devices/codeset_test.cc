/*
 * Runs tables of locale names and environment settings through the two codeset functions, printing
 * the input with each check so that a failing row can be identified. The second test changes the
 * process environment, then reads back the C library's locale to show that it was left alone.
 */
#include "devices/codeset.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace synthdiv::devices {
namespace {

TEST(Codeset, FromTheLocaleName) {
  struct Row {
    const char* name;
    Codeset expected;
  };
  // The near misses matter most: "UTF-16" differs at the 1, "UTF-80" has a character too many and
  // "UTF" one too few, so matching a prefix would not pass.
  for (const Row& row : {
           Row{"C.UTF-8", Codeset::kUtf8},
           Row{"en_US.utf8", Codeset::kUtf8},
           Row{"de_DE.UTF-8@euro", Codeset::kUtf8},
           // Only the name counts: a locale need not be installed to say
           // what its terminal speaks.
           Row{"xx_YY.UTF-8", Codeset::kUtf8},
           Row{"C", Codeset::kSingleByte},
           Row{"POSIX", Codeset::kSingleByte},
           Row{"en_US", Codeset::kSingleByte},
           Row{"en_US.ISO-8859-1", Codeset::kSingleByte},
           Row{"fr_FR@euro", Codeset::kSingleByte},
           Row{"ja_JP.UTF-16", Codeset::kSingleByte},
           Row{"xx.UTF-80", Codeset::kSingleByte},
           Row{"xx.UTF", Codeset::kSingleByte},
           Row{"", Codeset::kSingleByte},
       }) {
    EXPECT_EQ(codeset_of_locale_name(row.name), row.expected) << row.name;
  }
}

// The environment decides, in the usual order of precedence (an empty value
// counts as unset), and the program's own locale stays "C" whatever it says.
TEST(Codeset, FromTheLocaleTheEnvironmentNames) {
  struct Row {
    const char* lc_all;
    const char* lc_ctype;
    const char* lang;
    Codeset expected;
  };
  // A non-empty "C" in an earlier variable must win over UTF-8 in a later one; the search does not
  // go on looking for UTF-8.
  for (const Row& row : {
           Row{"C.UTF-8", nullptr, nullptr, Codeset::kUtf8},
           Row{"C", nullptr, nullptr, Codeset::kSingleByte},
           Row{nullptr, nullptr, nullptr, Codeset::kSingleByte},
           Row{nullptr, "C.UTF-8", "C", Codeset::kUtf8},
           Row{nullptr, nullptr, "C.UTF-8", Codeset::kUtf8},
           Row{"C", nullptr, "C.UTF-8", Codeset::kSingleByte},
           Row{"", "C", "C.UTF-8", Codeset::kSingleByte},
           Row{"", "", "C.UTF-8", Codeset::kUtf8},
       }) {
    // All three variables are set or removed for every row, so neither the previous row nor the
    // caller's environment can affect the result.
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
  // With a null locale, setlocale only reports the current setting.
  EXPECT_EQ(std::string(std::setlocale(LC_CTYPE, nullptr)), "C");
}

}  // namespace
}  // namespace synthdiv::devices
