/*
 * Runs the whole main loop against a scripted backend and compares the screens it leaves, row by
 * row, with the expected text. A Session plays all its typed keys inside its constructor, so a
 * test only reads what was recorded: the screens kept at the pauses, the last screen with its
 * cursor, the closed flag and the exit status. A script may stop while the program still waits for
 * a key; that counts as end of input and gives status 0. FailingBackend throws an error at that
 * point instead, to check the fatal report and status 1.
 */
#include "app/main_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/fatal_error.h"
#include "tests/doubles/scripted_backend.h"
#include "numtext/fatal_error.h"

namespace synthdiv::app {
namespace {

using console::ScriptedBackend;
using console::Screen;
using console::trimmed_row;

// One cell each on the screen, so expected rows can be counted in columns: eight cells for the
// root, then the bar or corner in column 9.
const std::string kBar = "\xB3";
const std::string kCorner = "\xC0";
// Eight cells for each coefficient's field, so rule(4) is 32 cells long.
std::string rule(int segments) { return std::string(static_cast<std::size_t>(8 * segments), '\xC4'); }

// The backend is a member because its records are read after the Console, which is local to the
// constructor, has gone.
struct Session {
  ScriptedBackend backend;
  // run_main_loop returns 0 or 1, so -1 can only mean that it has not returned.
  int status = -1;

  explicit Session(std::string_view typed) : backend(ScriptedBackend::keys_for(typed)) {
    console::Console console(backend);
    status = run_main_loop(console);
  }
  // Screen rows count from 1. The default of eight reaches from the title to the factored result
  // on row 8.
  std::vector<std::string> rows(const Screen& screen, int last_row = 8) const {
    std::vector<std::string> out;
    for (int r = 1; r <= last_row; ++r) out.push_back(trimmed_row(screen, r));
    return out;
  }
};

// The empty line after the fourth coefficient ends the entry, 2 is the root, x is the key that
// ends the pause, and the last line feed is the empty root. The values on row 5 are 1, -6 + 2 =
// -4, 11 - 8 = 3 and -6 + 6 = 0.
TEST(MainLoop, RoadOfOneDivision) {
  Session run("1\n-6\n11\n-6\n\n2\nx\n");
  ASSERT_EQ(run.backend.pauses.size(), 1u);
  EXPECT_EQ(run.rows(run.backend.pauses[0]),
            (std::vector<std::string>{
                "Synthetic Division",
                "       2" + kBar + "      1      -6      11      -6",
                "        " + kBar + "      0       2      -8       6",
                "        " + kCorner + rule(4),
                "               1      -4       3       0",
                "",
                "x^3 - 6x^2 + 11x - 6 =",
                "(x - 2)(x^2 - 4x + 3)",
            }));

  // After the key the screen is rebuilt without the root, and the empty
  // root then ends the run with the screen as it stands.
  EXPECT_TRUE(run.backend.closed);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.rows(run.backend.last),
            (std::vector<std::string>{
                "Synthetic Division",
                "        " + kBar + "      1      -6      11      -6",
                "        " + kBar,
                "        " + kCorner + rule(4),
                "",
                "",
                "",
                "",
            }));
  // The divisor is typed from column 1 of row 2, and taking the empty root moves the cursor to the
  // start of the next row.
  EXPECT_EQ(run.backend.last.row, 3);
  EXPECT_EQ(run.backend.last.column, 1);
}

// Two empty lines and one of two blanks all read as empty while no coefficient is in, so the frame
// is drawn again with its single segment.
TEST(MainLoop, EmptyFirstEntryWaitsAtTheSameField) {
  Session run("\n\n  \n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.rows(run.backend.last, 5),
            (std::vector<std::string>{"Synthetic Division", "        " + kBar, "        " + kBar,
                                      "        " + kCorner + rule(1), ""}));
  // The last pass is waiting again at column 10 of row 2 when the keys run out.
  EXPECT_EQ(run.backend.last.row, 2);
  EXPECT_EQ(run.backend.last.column, 10);
}

// While field n + 1 is open the rule has n + 1 segments, and the empty entry takes the last one
// off. Seven is the limit here because an eighth coefficient ends the entry without an empty line.
TEST(MainLoop, EmptyEntryLeavesOneSegmentPerCoefficient) {
  for (int n = 1; n <= 7; ++n) {
    std::string typed;
    for (int i = 1; i <= n; ++i) typed += std::to_string(i) + "\n";
    Session run(typed + "\n");
    const std::string row4 = trimmed_row(run.backend.last, 4);
    EXPECT_EQ(row4, "        " + kCorner + rule(n)) << n << " coefficients";
    EXPECT_EQ(run.backend.last.row, 2);  // waiting for the divisor
    EXPECT_EQ(run.backend.last.column, 1);
  }
}

// No empty line follows the 8: the next 1 is already the root, the line feed after it ends the
// pause, and the last one is the empty root. With root 1 each value is a running sum: 1, 3, 6, 10,
// up to 36.
TEST(MainLoop, EighthCoefficientGoesStraightToTheDivisor) {
  Session run("1\n2\n3\n4\n5\n6\n7\n8\n1\n\n\n");
  ASSERT_EQ(run.backend.pauses.size(), 1u);
  const Screen& result = run.backend.pauses[0];
  EXPECT_EQ(trimmed_row(result, 2),
            "       1" + kBar + "      1       2       3       4       5       6       7       8");
  EXPECT_EQ(trimmed_row(result, 4), "        " + kCorner + rule(8));
  EXPECT_EQ(trimmed_row(result, 5), "               1       3       6      10      15      21      28      36");
  EXPECT_EQ(trimmed_row(run.backend.last, 4), "        " + kCorner + rule(8));
}

// The eighth field starts at column 66 (10 + 7 * 8), so fifteen characters fill row 2 up to column
// 80 and the sixteenth falls on row 3.
TEST(MainLoop, ErasedEntryLeavesNoTypedCharactersBesideTheField) {
  // Sixteen characters in the eighth field wrap onto row 3; every echoed
  // cell is blanked, so only the number field remains.
  Session run("1\n2\n3\n4\n5\n6\n7\n1.00000000000000\n");
  EXPECT_EQ(trimmed_row(run.backend.last, 2),
            "        " + kBar + "      1       2       3       4       5       6       7       1");
  EXPECT_EQ(trimmed_row(run.backend.last, 3), "        " + kBar);
  EXPECT_EQ(trimmed_row(run.backend.last, 4), "        " + kCorner + rule(8));
}

// The text ",5" comes back empty, so it acts as an empty entry does: as the first coefficient it
// is asked for again, and after two coefficients it ends the entry, which makes 3 the root.
TEST(MainLoop, EntryThatReadsAsEmptyIsErasedToo) {
  Session first(",5\n");
  EXPECT_EQ(trimmed_row(first.backend.last, 2), "        " + kBar);  // waiting again at column 10
  Session later("1\n2\n,5\n3\nx\n");
  ASSERT_EQ(later.backend.pauses.size(), 1u);
  EXPECT_EQ(trimmed_row(later.backend.pauses[0], 2), "       3" + kBar + "      1       2");
}

// The root is 89 characters long: 80 fill row 2 and nine more cover row 3 up to its bar in column
// 9. Comparing with a plain "2" shows that both rows are fully restored.
TEST(MainLoop, LongRootLeavesNoDigitsBesideTheFields) {
  // Typed over columns 1 to 19 and onto row 3 past its bar; the division
  // then stands exactly as for "2".
  Session run("1\n-6\n11\n-6\n\n2.00000000000000000" + std::string(70, '0') + "\nx\n");
  ASSERT_EQ(run.backend.pauses.size(), 1u);
  Session plain("1\n-6\n11\n-6\n\n2\nx\n");
  EXPECT_EQ(run.rows(run.backend.pauses[0]), plain.rows(plain.backend.pauses[0]));
}

// Each k only ends a pause, so the roots are 2 and -1. By 2 the values are 2, 1, 2 and remainder
// 9, shown as 9/(x - 2); by -1 they are 2, -5, 5 and 0, so no fraction follows.
TEST(MainLoop, TwoDivisionsShareTheCoefficientAndDividendRows) {
  Session run("2\n-3\n0\n5\n\n2\nk-1\nk\n");
  ASSERT_EQ(run.backend.pauses.size(), 2u);
  const Screen& first = run.backend.pauses[0];
  const Screen& second = run.backend.pauses[1];
  EXPECT_EQ(trimmed_row(first, 7), "2x^3 - 3x^2 + 5 =");
  EXPECT_EQ(trimmed_row(first, 8), "(x - 2)(2x^2 + x + 2 + 9/(x - 2))");
  EXPECT_EQ(trimmed_row(second, 7), trimmed_row(first, 7));
  // From the bar on, row 2 must not change between divisions; only the eight cells of the root
  // before it do.
  EXPECT_EQ(trimmed_row(second, 2).substr(8), trimmed_row(first, 2).substr(8));
  EXPECT_EQ(trimmed_row(second, 2).substr(0, 8), "      -1");
  EXPECT_EQ(trimmed_row(second, 8), "(x + 1)(2x^2 - 5x + 5)");
}

// The keys run out at three different waits: at the first field, in the middle of an entry that
// has no line feed yet, and at the pause after a division.
TEST(MainLoop, EndOfInputEndsTheRunLikeAnEmptyRoot) {
  for (std::string_view typed : {"", "1\n2", "1\n\n3\n"}) {
    Session run(typed);
    EXPECT_TRUE(run.backend.closed) << typed;
    EXPECT_EQ(run.status, 0) << typed;
  }
}

// Stands for any operation that fails: once the typed keys are used up, the
// next wait raises `failure`, as a failing floor would.
template <class Failure>
struct FailingBackend : ScriptedBackend {
  // Each typed character is one key, so typed.size() is the number of waits that succeed before
  // the failure.
  FailingBackend(std::string_view typed, Failure failure)
      : ScriptedBackend(keys_for(typed)), keys(typed.size()), failure(failure) {}

  // The test comes before the base class takes a key: an empty script fails at the first wait, and
  // "3/0\n" at the fifth. Failure is a template parameter so that the throw raises its exact type.
  console::KeyEvent wait_for_key(const Screen& screen, console::Wait wait) override {
    if (waits == keys) throw failure;
    return ScriptedBackend::wait_for_key(screen, wait);
  }

  std::size_t keys;
  Failure failure;
};

// Returns row 3 because the program waits on row 2 in these scripts and ends that line before it
// writes the report.
template <class Failure>
std::string report_row_after(std::string_view typed, Failure failure) {
  FailingBackend<Failure> backend(typed, failure);
  console::Console console(backend);
  EXPECT_EQ(run_main_loop(console), 1) << typed;
  EXPECT_TRUE(backend.closed) << typed;
  EXPECT_EQ(trimmed_row(backend.last, 2).substr(0, 9), "        " + kBar) << "the rest of the screen stays";
  return trimmed_row(backend.last, 3);
}

TEST(MainLoop, AnyFloorsFatalErrorIsReportedOnTheNextRowAndExitsWithOne) {
  EXPECT_EQ(report_row_after("", console::FatalError{5, console::FailingPlace::kSetCursorPosition}),
            "Error 5 at pgm-ctr: 1010");
  EXPECT_EQ(report_row_after("", numtext::FatalError{6, numtext::FailingPlace::kCanonicalNumberText}),
            "Error 6 at pgm-ctr: 2040");
  // The run's own pending arithmetic code is what the report names; the
  // next run starts without one.
  EXPECT_EQ(report_row_after("3/0\n", console::FatalError{5, console::FailingPlace::kSetCursorPosition}),
            "Error 11 at pgm-ctr: 1010");
  // 3/1 leaves no code pending, so the failure's own 5 is named. The 11 from the run before is
  // gone because each run has its own ProgramState.
  EXPECT_EQ(report_row_after("3/1\n", console::FatalError{5, console::FailingPlace::kSetCursorPosition}),
            "Error 5 at pgm-ctr: 1010");
}

}  // namespace
}  // namespace synthdiv::app
