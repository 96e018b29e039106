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
std::vector<std::string> panel_texts(std::vector<bool> waiting) {
  console::ScriptedBackend page(console::ScriptedBackend::keys_for("1\n-1\n\n2\nx3\nx\n"));
  std::vector<std::string> shown;
  std::size_t pause = 0;
  StepsPanel with_steps(
      page, [&shown](std::string_view text) { shown.emplace_back(text); },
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

}  // namespace
}  // namespace synthdiv::app
