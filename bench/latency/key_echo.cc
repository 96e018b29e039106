#include "key_echo.h"

#include <string>
#include <thread>
#include <vector>

namespace synthdiv::latency {
namespace {

constexpr std::string_view kDigits = "12345";
constexpr std::string_view kBackspace = "\x7f";  // what a terminal sends for the Backspace key

struct Typist {
  std::unique_ptr<PtyProcess> process;
  std::string name;
  std::vector<double> typed_us;
  std::vector<double> backspace_us;
  std::size_t typed_echo_bytes = 0;
};

// Sends one key and waits for `echo` (a blank for Backspace) to come back.
double time_key(Typist& typist, std::string_view key, std::string_view echo, std::size_t& bytes) {
  typist.process->drain();  // nothing left over from the last key may count as this one's echo
  const Clock::time_point sent = Clock::now();
  typist.process->send(key);
  std::optional<std::string> answer = typist.process->read_until(echo, sent + kAnswerDeadline);
  const Clock::time_point echoed = Clock::now();
  if (!answer) throw std::runtime_error(typist.name + " did not echo a typed key");
  bytes = answer->size();
  return std::chrono::duration<double, std::micro>(echoed - sent).count();
}

EchoTimes times_of(const Typist& typist) {
  EchoTimes times;
  times.typed_us = summarize(typist.typed_us);
  times.backspace_us = summarize(typist.backspace_us);
  if (!typist.typed_us.empty()) {
    times.bytes_per_typed_echo = static_cast<double>(typist.typed_echo_bytes) / static_cast<double>(typist.typed_us.size());
  }
  return times;
}

}  // namespace

KeyEchoFigures measure_key_echo(const Programs& programs, const KeyEchoOptions& options) {
  Typist typists[2] = {{start_ready(programs.synthdiv, kSynthdivReady), "synthdiv", {}, {}, 0},
                       {start_ready(programs.floor, kFloorReady), "the raw echo floor", {}, {}, 0}};
  int turn = 0;
  // Who goes first swaps with every key, so neither always follows the other.
  auto each_typist = [&](auto&& act) {
    for (int i = 0; i < 2; ++i) {
      std::this_thread::sleep_for(options.gap);
      act(typists[(turn + i) % 2]);
    }
    turn ^= 1;
  };
  int typed = 0;
  while (typed < options.typed_keys) {
    for (char digit : kDigits) {
      const std::string key(1, digit);
      each_typist([&](Typist& t) {
        std::size_t bytes = 0;
        t.typed_us.push_back(time_key(t, key, key, bytes));
        t.typed_echo_bytes += bytes;
      });
      ++typed;
    }
    for (std::size_t i = 0; i < kDigits.size(); ++i) {
      each_typist([&](Typist& t) {
        std::size_t bytes = 0;
        t.backspace_us.push_back(time_key(t, kBackspace, " ", bytes));
      });
    }
  }
  KeyEchoFigures figures{times_of(typists[0]), times_of(typists[1]), typists[1].process->peak_rss_kb()};
  return figures;
}

}  // namespace synthdiv::latency
