#include "app/steps_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/divide_command.h"
#include "app/main_loop.h"
#include "console/console.h"
#include "tests/doubles/scripted_backend.h"

namespace synthdiv::app {
namespace {

// Two divisions of x - 1, by 2 and by 3; `waiting` says which pauses find
// the next key there already, as in a paste.
std::vector<std::string> panel_texts(std::vector<bool> waiting, std::string_view keys = "1\n-1\n\n2\nx3\nx\n",
                                     std::vector<std::string>* exact = nullptr) {
  console::ScriptedBackend page(console::ScriptedBackend::keys_for(keys));
  std::vector<std::string> shown;
  std::size_t pause = 0;
  StepsPanel with_steps(
      page,
      [&](std::string_view text, std::string_view exact_text) {
        shown.emplace_back(text);
        if (exact) exact->emplace_back(exact_text);
      },
      [&] { return pause < waiting.size() && waiting[pause++]; });
  console::Console console(with_steps);
  run_main_loop(console, with_steps.division_shown());
  return shown;
}

// The steps of dividing `list` by (x - root), as a fresh run works them out.
std::string steps_of(const division::CoefficientList& list, int count, numtext::Real root) {
  numtext::ArithmeticFaults faults;
  return steps_after_screen(division::divide(list, count, root, faults));
}

division::CoefficientList x_minus_one() { return {1, -1}; }

TEST(StepsPanel, EachPauseShowsItsStepsAndTheNextLineEmptiesThem) {
  EXPECT_EQ(panel_texts({false, false}),
            (std::vector<std::string>{steps_of(x_minus_one(), 2, 2), "",
                                      steps_of(x_minus_one(), 2, 3), ""}));
}

TEST(StepsPanel, APauseThatAPasteRunsThroughWorksOutNoSteps) {
  EXPECT_EQ(panel_texts({true, false}), (std::vector<std::string>{steps_of(x_minus_one(), 2, 3), ""}));
}

// The exact steps come from what was typed: a third is 1/3, not the real
// nearest to it, and a number the exact reading cannot take gives none.
TEST(StepsPanel, TheExactStepsAreThoseOfTheTextsTyped) {
  std::vector<std::string> exact;
  panel_texts({false}, "1\n0\n0\n-1\n\n1/3\nx\n", &exact);
  ASSERT_EQ(exact.size(), 2u);
  EXPECT_NE(exact[0].find("The last value, -26/27, is the remainder"), std::string::npos) << exact[0];
  EXPECT_EQ(exact[1], "");
  EXPECT_EQ(exact_steps_of_typed({"1", "1e5000"}, "2"), "");
  EXPECT_EQ(exact_steps_of_typed({"1", "-1"}, "2"), steps_of(x_minus_one(), 2, 2));
}

}  // namespace
}  // namespace synthdiv::app
