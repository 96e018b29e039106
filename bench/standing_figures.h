#pragma once

// The console report of a benchmark run, keeping one figure per benchmark
// for the summary table printed after it. A repeated benchmark is stood for
// by one of its aggregates (the fastest repetition, or the median); a
// benchmark run once, by that run.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

class StandingFigures : public benchmark::ConsoleReporter {
 public:
  using Figure = double (*)(const Run&);

  StandingFigures(std::string aggregate, Figure figure) : aggregate_(std::move(aggregate)), figure_(figure) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const bool standing = run.run_type == Run::RT_Aggregate && run.aggregate_name == aggregate_;
      const bool single = run.run_type == Run::RT_Iteration && run.iterations > 0 && run.repetitions <= 1;
      if (standing || single) figures_[run.run_name.function_name] = figure_(run);
    }
  }

  // The figure of the named benchmark, or 0 when it was not run.
  double operator[](const std::string& benchmark) const {
    const auto found = figures_.find(benchmark);
    return found == figures_.end() ? 0 : found->second;
  }

 private:
  std::string aggregate_;
  Figure figure_;
  std::map<std::string, double> figures_;
};
