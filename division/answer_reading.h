#pragma once

#include <string>
#include <string_view>

#include "exact/rational.h"

namespace synthdiv::division {

// A learner's answer in one box of a division, read exactly: any number
// the divide command reads ("1.5", "+1.50", "3/2", "-0", "&H1F"), or a
// mixed number, a whole number and a fraction apart by blanks ("1 1/2" is
// 3/2, "-3 1/2" is -7/2).
struct Answer {
  enum class Kind { kEmpty, kNumber, kNotANumber };
  Kind kind = Kind::kEmpty;
  exact::Rational value;
  // The digits after the point of a plain decimal ("0.333": 3, "2.": 0),
  // so that a rounded decimal can be told from a wrong one; -1 for every
  // other form (a fraction, a mixed number, an exponent, &H).
  int decimals = -1;
  // As written, without the blanks around it and with one blank inside a
  // mixed number, for the sentences that quote the learner's number.
  std::string text;
  // For kNotANumber, the sentence that says so:
  //   "Not a number: 3,5 - use a point."   "Not a number: two."
  //   "\"1/0\" has a divisor of 0."
  std::string problem;
};

// Blanks alone are no answer at all.
Answer read_answer(std::string_view text);

}  // namespace synthdiv::division
