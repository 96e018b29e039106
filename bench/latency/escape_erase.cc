/*
 * Types an entry into a running synthdiv, sends a lone Esc and times how long the first blank
 * takes to come back, once per sample in the same process. A missing echo or erase throws, so no
 * partial summary is returned.
 */
#include "escape_erase.h"

#include <thread>
#include <vector>

namespace synthdiv::latency {

EscapeFigures measure_escape_erase(const std::string& program, int samples, std::chrono::microseconds gap) {
  std::unique_ptr<PtyProcess> synthdiv = start_ready(program, kSynthdivReady);
  std::vector<double> erase_ms;
  for (int i = 0; i < samples; ++i) {
    // Esc clears the entry, so each sample must type it again.
    for (char digit : std::string_view("123")) {
      const std::string key(1, digit);
      synthdiv->send(key);
      if (!synthdiv->read_until(key, Clock::now() + kAnswerDeadline)) {
        throw std::runtime_error("synthdiv did not echo a typed key");
      }
    }
    // The answer awaited below is just a blank, so output left from typing has to be drained
    // before the clock starts.
    std::this_thread::sleep_for(gap);
    synthdiv->drain();
    const Clock::time_point sent = Clock::now();
    synthdiv->send("\x1b");
    // The entry is erased by writing blanks over it.
    if (!synthdiv->read_until(" ", sent + kAnswerDeadline)) throw std::runtime_error("synthdiv did not erase on Esc");
    erase_ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
  }
  return {summarize(erase_ms)};
}

}  // namespace synthdiv::latency
