#include "start_up.h"

#include <signal.h>

#include <vector>

namespace synthdiv::latency {
namespace {

struct FirstScreen {
  double ms;
  std::string bytes;
};

// The whole screen's bytes are read only when `whole`, as waiting for the
// quiet after it would slow every start.
FirstScreen time_to_first_screen(const std::string& program, bool whole) {
  PtyProcess process(program);
  std::optional<std::string> title = process.read_until(kSynthdivReady, process.started() + kAnswerDeadline);
  if (!title) throw std::runtime_error(program + " showed no first screen");
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - process.started()).count();
  const std::string rest = whole ? process.read_until_quiet(kQuietAfterFrame, kQuietAfterFrame) : "";
  process.stop(SIGTERM);
  return {ms, *title + rest};
}

}  // namespace

StartUpFigures measure_start_up(const Programs& programs, int runs) {
  std::vector<double> synthdiv_ms;
  std::vector<double> floor_ms;
  bool same = false;
  for (int i = 0; i < runs; ++i) {
    // Who starts first swaps every time, so neither always follows the other.
    const bool floor_first = i % 2 == 1;
    const bool whole = i == 0;
    FirstScreen floor;
    if (floor_first) floor = time_to_first_screen(programs.screen_floor, whole);
    const FirstScreen synthdiv = time_to_first_screen(programs.synthdiv, whole);
    if (!floor_first) floor = time_to_first_screen(programs.screen_floor, whole);
    synthdiv_ms.push_back(synthdiv.ms);
    floor_ms.push_back(floor.ms);
    if (whole) same = synthdiv.bytes == floor.bytes;
  }
  return {summarize(synthdiv_ms), summarize(floor_ms), same};
}

}  // namespace synthdiv::latency
