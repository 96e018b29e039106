#include "division/entry_fields.h"

#include "exact/rational_text.h"

#include <gtest/gtest.h>

#include <string_view>

#include "tests/doubles/scripted_backend.h"
#include "numtext/arithmetic_faults.h"

namespace synthdiv::division {
namespace {

// Uses a fresh fault record and drops it, for cases where only the value matters.
numtext::Real value_of(std::string_view text) {
  numtext::ArithmeticFaults faults;
  return value_of_number_text(text, faults);
}

TEST(EntryFields, ValueOfNumberText) {
  struct Case {
    const char* text;
    numtext::Real value;
  };
  // Reading stops at the first character that does not fit, so "4,5" gives 4 and "abc" gives 0.
  // The last case would be 1E8000; its expected value goes through the same reader, so both sides
  // round alike.
  for (const Case& c : {Case{"3", 3}, Case{"-2.5", -2.5L}, Case{"1/3", 1.0L / 3}, Case{"-3/4", -0.75L},
                        Case{"3/-4", -0.75L}, Case{"1.5/0.5", 3}, Case{"2/3/4", 2.0L / 3}, Case{"/4", 0},
                        Case{"abc", 0}, Case{"4,5", 4}, Case{"-", 0}, Case{".", 0},
                        // A part after the "/" that reads as 0 leaves the part before it.
                        Case{"3/0", 3}, Case{"3/", 3}, Case{"3/x", 3}, Case{"-2/0", -2}, Case{"0/0", 0},
                        // So does a quotient beyond the range of the real.
                        Case{"1E4000/1E-4000", value_of("1E4000")}}) {
    EXPECT_EQ(value_of(c.text), c.value) << c.text;
  }
}

TEST(EntryFields, FaultsInAFractionLeaveThePendingCode) {
  // One record serves all three calls, which is what lets the last check show that a later fault
  // does not replace code 11.
  numtext::ArithmeticFaults faults;
  value_of_number_text("1/3", faults);
  EXPECT_EQ(faults.pending_code(), 0);
  value_of_number_text("3/0", faults);
  EXPECT_EQ(faults.pending_code(), 11);
  value_of_number_text("1E4000/1E-4000", faults);
  EXPECT_EQ(faults.pending_code(), 11);  // the first fault's code stays
}

TEST(EntryFields, EntryIsErasedWholeFollowingItsWrap) {
  // Sixteen characters typed at column 66 wrap onto row 3.
  console::ScriptedBackend backend(console::ScriptedBackend::keys_for("1234567890123456\n"));
  console::Console console(backend);
  // Columns 66 to 80 hold fifteen characters, so the sixteenth lands in row 3, column 1, and both
  // rows must end up blank.
  EXPECT_EQ(read_entry_text(console, 7), "1234567890123456");
  EXPECT_EQ(console.screen().row_bytes(2), std::string(80, ' '));
  EXPECT_EQ(console.screen().row_bytes(3), std::string(80, ' '));
}

TEST(EntryFields, DivisorFieldReadsAtColumnOne) {
  console::ScriptedBackend backend(console::ScriptedBackend::keys_for("  7\n"));
  console::Console console(backend);
  // The leading blanks are dropped from the result but stay echoed on the screen.
  EXPECT_EQ(read_divisor_text(console), "7");
  EXPECT_EQ(console.screen().row_bytes(2).substr(0, 3), "  7");
  EXPECT_EQ(console.screen().row, 3);
  EXPECT_EQ(console.screen().column, 1);
}

}  // namespace
}  // namespace synthdiv::division

namespace synthdiv::division {
namespace {

// Typed as the entry fields take it, read exactly: a fraction is a
// fraction, a decimal its exact value, and the field's own rules stand.
TEST(EntryFields, ExactValueOfNumberText) {
  struct Row {
    const char* text;
    const char* value;  // fraction text; empty: no exact value
    bool fraction;
  };
  for (const Row& row : {
           Row{"1/3", "1/3", true},
           Row{"0.1", "1/10", false},
           Row{"-2.5e1", "-25", false},
           Row{"12x", "12", false},      // the number it begins with
           Row{"abc", "0", false},       // no number: 0
           Row{"3/0", "3", false},       // a zero divisor keeps the numerator
           Row{"12x/3", "4", true},      // over the number after the "/"
           Row{"&HFFFF", "-1", false},
           Row{"1e5000", "", false},     // past what the exact reading takes
       }) {
    const std::optional<exact::WrittenNumber> number = exact_value_of_number_text(row.text);
    if (std::string(row.value).empty()) {
      EXPECT_FALSE(number) << row.text;
      continue;
    }
    ASSERT_TRUE(number) << row.text;
    EXPECT_EQ(exact::fraction_text(number->value), row.value) << row.text;
    EXPECT_EQ(number->notation == exact::Notation::kFraction, row.fraction) << row.text;
  }
}

}  // namespace
}  // namespace synthdiv::division
