/*
 * Replays the scripted session in memory first, then types the same keys into the real program on
 * a pty. Screens i and i + 1 of the replay give the cells key i should change, and the bytes read
 * after that key are set beside them. Each key is sent only after the previous update has gone
 * quiet, so bytes are counted for the right key.
 */
#include "wire_session.h"

#include <sys/wait.h>

#include <stdexcept>

#include "programs.h"
#include "session_replay.h"

namespace synthdiv::latency {
namespace {

constexpr int kVisibilityBytes = 6;   // ESC [ ? 2 5 h, or l
constexpr int kFirstResetBytes = 10;  // ESC [ m, ESC [ 2 J, ESC [ H

}  // namespace

WireFigures measure_wire_session(const std::string& program) {
  const ReplayedSession model = replay_session(kScriptedSession);
  // 20 keys must give 21 screens, or the indexing by i + 1 below would not hold.
  if (!model.closed || model.screens.size() != kScriptedSession.size() + 1) {
    throw std::runtime_error("the screen model did not end the scripted session on its last key");
  }

  WireFigures figures;
  // The match starts at index 10, so root 2's Enter is key 13; frame 0 is the first screen, which
  // puts its update in frame 14.
  const std::size_t root_enter = kScriptedSession.find("\r\r2\r") + 3;
  figures.division_frame = root_enter + 1;
  figures.rebuild_frame = root_enter + 2;

  PtyProcess synthdiv(program);
  std::string first;
  if (std::optional<std::string> title = synthdiv.read_until(kSynthdivReady, synthdiv.started() + kAnswerDeadline)) {
    first = *title + synthdiv.read_until_quiet(kQuietAfterFrame, kQuietAfterFrame);
  } else {
    throw std::runtime_error("synthdiv showed no first screen");
  }
  console::Screen blank;
  figures.frames.push_back(
      {std::nullopt, first.size(), changed_cells(blank, model.screens[0]), kFirstResetBytes + kVisibilityBytes});

  for (std::size_t i = 0; i < kScriptedSession.size(); ++i) {
    const char key = kScriptedSession[i];
    const bool last = i + 1 == kScriptedSession.size();
    // Read before the last key is sent, as /proc gives no VmHWM for a process that has exited.
    if (last) figures.peak_kb = synthdiv.peak_rss_kb();
    const ChangedCells ideal = changed_cells(model.screens[i], model.screens[i + 1]);
    synthdiv.send(std::string_view(&key, 1));
    // A key that changes no cell may still move the cursor, or send nothing.
    const auto first_byte = ideal.any() || last ? std::chrono::duration_cast<Clock::duration>(kAnswerDeadline)
                                                : std::chrono::duration_cast<Clock::duration>(kQuietAfterFrame * 3);
    // The last key's quiet time is the whole deadline, so reading normally stops when the terminal
    // closes.
    std::string bytes = synthdiv.read_until_quiet(first_byte, last ? kAnswerDeadline : kQuietAfterFrame);
    if (ideal.any() && bytes.empty()) throw std::runtime_error("synthdiv did not update the screen for a key");
    const int state = model.cursor_shown[i] != model.cursor_shown[i + 1] ? kVisibilityBytes : 0;
    figures.frames.push_back({key, bytes.size(), ideal, state});
  }
  const rusage usage = synthdiv.wait_for_exit(kAnswerDeadline);
  figures.max_rss_kb = usage.ru_maxrss;
  const int status = synthdiv.wait_status();
  // A program killed by a signal, as after the timeout, gives -1.
  figures.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return figures;
}

}  // namespace synthdiv::latency
