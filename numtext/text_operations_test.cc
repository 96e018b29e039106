/*
 * Checks the text operations mostly at their edges: counts of zero or beyond the length, positions
 * just past the end, empty texts and patterns. Results are compared directly or row by row from a
 * table. Arguments out of range are kept as stored calls and run inside a try, where the code and
 * place of the thrown error are compared.
 */
#include "numtext/text_operations.h"

#include <gtest/gtest.h>

#include <functional>

#include "console/fatal_error.h"

namespace synthdiv::numtext {
namespace {

TEST(TextOperations, FirstCharactersAndRestFromPosition) {
  EXPECT_EQ(first_characters("12.5", 2), "12");
  EXPECT_EQ(first_characters("12.5", 0), "");
  EXPECT_EQ(first_characters("12.5", 9), "12.5");
  EXPECT_EQ(rest_from_position("3/4", 3), "4");
  EXPECT_EQ(rest_from_position("3/4", 1), "3/4");
  EXPECT_EQ(rest_from_position("3/4", 4), "");
  EXPECT_EQ(rest_from_position("", 1), "");
}

TEST(TextOperations, PositionOf) {
  struct Case {
    int start;
    const char* text;
    const char* pattern;
    int position;
  };
  // The search from 3 in "3/4/5" skips the slash at 2, and its answer 4 still counts from the
  // start of the text, not from the start of the search. "3/" is not found from 2 because its only
  // match begins at 1.
  for (const Case& c : {Case{1, "3/4", "/", 2}, Case{3, "3/4/5", "/", 4}, Case{1, "34", "/", 0},
                        Case{1, "", "", 0}, Case{1, "", "/", 0}, Case{4, "3/4", "", 0}, Case{2, "3/4", "", 2},
                        Case{2, "3/4", "3/", 0}, Case{1, "ab", "abc", 0}}) {
    EXPECT_EQ(position_of(c.start, c.text, c.pattern), c.position)
        << c.start << ", \"" << c.text << "\", \"" << c.pattern << '"';
  }
}

TEST(TextOperations, LeadingBlankTrimRemovesBlanksOnly) {
  EXPECT_EQ(leading_blank_trim("  7 "), "7 ");
  EXPECT_EQ(leading_blank_trim("   "), "");
  EXPECT_EQ(leading_blank_trim(" \t7"), "\t7");
}

TEST(TextOperations, ReplaceCharactersPlaceByPlace) {
  EXPECT_EQ(replace_characters("-12.5E+3", "-1234567890", "###########"), "###.#E+#");
  // The place in `from` decides, not the order in the text: a is second in "ca" and becomes y, c
  // is first and becomes x, and b is not listed and stays.
  EXPECT_EQ(replace_characters("abc", "ca", "xy"), "ybx");
}

TEST(TextOperations, ArgumentsOutOfRangeAreFatal) {
  struct Case {
    std::function<void()> call;
    FailingPlace place;
  };
  const Case cases[] = {
      {[] { (void)first_characters("ab", -1); }, FailingPlace::kFirstCharacters},
      {[] { (void)rest_from_position("ab", 0); }, FailingPlace::kRestFromPosition},
      {[] { (void)position_of(0, "ab", "a"); }, FailingPlace::kPositionOf},
      {[] { (void)replace_characters("ab", "ab", "x"); }, FailingPlace::kReplaceCharacters},
  };
  for (const Case& c : cases) {
    try {
      c.call();
      // Reached only when the call returns; without it a missing error would pass unnoticed.
      ADD_FAILURE() << "no fatal error for place " << static_cast<int>(c.place);
    } catch (const FatalError& error) {
      EXPECT_EQ(error.code, 5);
      EXPECT_EQ(error.place, c.place);
    }
  }
}

}  // namespace
}  // namespace synthdiv::numtext
