#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace synthdiv::latency {

using Clock = std::chrono::steady_clock;

// A program running on a pseudo-terminal of its own, driven from the master
// side as a user's terminal would. Every read has a deadline, so a program
// that stops answering ends a measurement instead of hanging it.
class PtyProcess {
 public:
  // Starts `program` with no arguments on a new terminal of rows x columns.
  // Throws std::system_error when the terminal or the process cannot be made.
  explicit PtyProcess(const std::string& program, int rows = 25, int columns = 80);
  // A process still running is killed and reaped.
  ~PtyProcess();
  PtyProcess(const PtyProcess&) = delete;
  PtyProcess& operator=(const PtyProcess&) = delete;

  // Taken just before the program is spawned: start-up is measured from here.
  Clock::time_point started() const { return started_; }
  pid_t pid() const { return pid_; }
  // The terminal's other side is gone (the program ended or closed it).
  bool ended() const { return ended_; }

  void send(std::string_view bytes);

  // One read's worth, waiting until `deadline` for it; empty when nothing came.
  std::string read_once(Clock::time_point deadline);
  // Reads until `needle` is among the bytes this call read. Returns them, or
  // nothing if the deadline passed or the terminal closed first.
  std::optional<std::string> read_until(std::string_view needle, Clock::time_point deadline);
  // Waits up to `first` for bytes, then reads on until none has come for
  // `quiet`: one update's bytes, however the terminal split them.
  std::string read_until_quiet(Clock::duration first, Clock::duration quiet);
  // Bytes already waiting, without blocking.
  std::string drain();

  // The peak resident set size so far (VmHWM), in kilobytes.
  std::optional<long> peak_rss_kb() const;

  // Sends `signal`, reads the terminal to its end and reaps the process.
  void stop(int signal);
  // Waits for the process to end by itself (killing it after `timeout`);
  // returns its resource usage.
  rusage wait_for_exit(Clock::duration timeout);
  // The wait status once the process has been reaped.
  int wait_status() const { return wait_status_; }

 private:
  bool wait_readable(Clock::time_point deadline);

  Clock::time_point started_;
  pid_t pid_ = -1;
  int master_ = -1;
  bool ended_ = false;
  bool reaped_ = false;
  int wait_status_ = 0;
};

}  // namespace synthdiv::latency
