#include "app/text_mode_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/divide_command.h"
#include "app/main_loop.h"
#include "console/console.h"
#include "tests/doubles/scripted_backend.h"

namespace synthdiv::app {
namespace {

using console::KeyEvent;

std::vector<KeyEvent> operator+(std::vector<KeyEvent> a, const std::vector<KeyEvent>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
std::vector<KeyEvent> typed(std::string_view text) { return console::ScriptedBackend::keys_for(text); }

struct TextRun {
  std::string output;
  bool writes_fail = false;

  void operator()(std::vector<KeyEvent> keys) {
    console::ScriptedBackend backend(std::move(keys));
    TextModeSteps with_steps(
        backend,
        [this](std::string_view text) {
          output += text;
          return !writes_fail;
        },
        [](const console::Screen&) { return std::string("[screen]\n"); });
    console::Console console(with_steps);
    run_main_loop(console, with_steps.division_shown());
  }
};

division::CoefficientList coefficients(std::vector<numtext::Real> values) {
  division::CoefficientList list{};
  std::copy(values.begin(), values.end(), list.begin());
  return list;
}

// The steps of dividing `list` by (x - root), as a fresh run works them out.
std::string steps_of(const division::CoefficientList& list, int count, numtext::Real root) {
  numtext::ArithmeticFaults faults;
  return steps_after_screen(division::divide(list, count, root, faults));
}

// The numbers are the main loop's own, whatever editing the lines went
// through: a skipped first entry, Backspace, Left and Esc, a comma, leading
// blanks, a line longer than what the console keeps.
TEST(TextModeSteps, EachScreenIsFollowedByTheStepsOfItsDivision) {
  const std::string long_line = "1" + std::string(300, '0');  // the console keeps 255 characters of it
  TextRun run;
  run(typed("\n2x\b\n") + typed("9") + std::vector{console::left_key()} + typed("-3\n") + typed("junk\x1b") +
      typed(long_line + "\n\n") + typed("  1/3, 5\nx") + typed("-2\n\n\n"));
  const auto list = coefficients({2, -3, 1e254L});
  EXPECT_EQ(run.output, "[screen]\n" + steps_of(list, 3, 1.0L / 3) + "\f\n[screen]\n" +
                            steps_of(list, 3, -2) + "\f\n[screen]\n");
}

TEST(TextModeSteps, AFailedWriteEndsTheRun) {
  TextRun run;
  run.writes_fail = true;
  run(typed("1\n\n2\nx3\nx\n"));
  EXPECT_EQ(run.output.find('\f'), std::string::npos) << "nothing is printed after the first failed write";
}

}  // namespace
}  // namespace synthdiv::app
