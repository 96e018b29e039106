/*
 * Checks that quoted text is cut at a byte limit without splitting a character, and that the
 * polynomial reader's error messages stay short because of it.
 */
#include "division/quoted_text.h"

#include <gtest/gtest.h>

#include "division/polynomial_reading.h"

namespace synthdiv::division {
namespace {

TEST(QuotedText, LongTextsAreCutAtAWholeCharacterAndSaySo) {
  EXPECT_EQ(division::quoted("1,5x"), "\"1,5x\"");
  EXPECT_EQ(division::quoted("--x", '\''), "'--x'");
  EXPECT_EQ(division::quoted(std::string(kMostQuoted, '7')), "\"" + std::string(kMostQuoted, '7') + "\"");
  EXPECT_EQ(division::quoted(std::string(kMostQuoted + 1, '7')),
            "\"" + std::string(kMostQuoted, '7') + "...\" (cut from " + std::to_string(kMostQuoted + 1) + " bytes)");
  // A minus sign (three bytes) across the cut goes whole to the other side.
  const std::string minus = "\u2212";
  // The minus starts at byte 59, so the cut at 60 would fall inside it and steps back to 59. The
  // size reported is the whole text's, 59 + 3 + 1 = 63 bytes.
  const std::string text = std::string(kMostQuoted - 1, '1') + minus + "1";
  EXPECT_EQ(division::quoted(text), "\"" + std::string(kMostQuoted - 1, '1') + "...\" (cut from " +
                              std::to_string(text.size()) + " bytes)");
}

// The limit of 200 leaves room for the sentence around the quoted word.
TEST(QuotedText, AHugeBadWordMakesAShortMessage) {
  const std::string word(10'000'000, '1');
  EXPECT_LT(read_polynomial("1 " + word + "x 3").error.size(), 200u);
  EXPECT_LT(read_polynomial("x + " + word + "y").error.size(), 200u);
}

}  // namespace
}  // namespace synthdiv::division
