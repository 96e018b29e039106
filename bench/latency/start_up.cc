#include "start_up.h"

#include <signal.h>

#include <vector>

namespace synthdiv::latency {
namespace {

double time_to_first_screen(const std::string& program, std::string_view ready) {
  PtyProcess process(program);
  if (!process.read_until(ready, process.started() + kAnswerDeadline)) {
    throw std::runtime_error(program + " showed no first screen");
  }
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - process.started()).count();
  process.stop(SIGTERM);
  return ms;
}

}  // namespace

StartUpFigures measure_start_up(const Programs& programs, int runs) {
  std::vector<double> synthdiv_ms;
  std::vector<double> floor_ms;
  for (int i = 0; i < runs; ++i) {
    synthdiv_ms.push_back(time_to_first_screen(programs.synthdiv, kSynthdivReady));
    floor_ms.push_back(time_to_first_screen(programs.floor, kFloorReady));
  }
  return {summarize(synthdiv_ms), summarize(floor_ms)};
}

}  // namespace synthdiv::latency
