// The factor command's chain beside sympy's factor_list on the same
// polynomials: degree 7, whole coefficients up to 10^6 in size, with
// leading coefficients and constant terms of many divisors, so that each
// has thousands of candidates. Three sets: no rational root at all (every
// candidate tried, the worst case), seven rational roots, and five with an
// irreducible quadratic left. A sheet of problems is one process, so the
// figure per polynomial is the factoring function's; sympy's is timed
// inside one Python process (factor_baseline.py). Then a person's wait: a
// whole `synthdiv factor` run for each polynomial, process start included,
// its worst and its median.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "division/factoring.h"
#include "division/factoring_text.h"
#include "standing_figures.h"

extern char** environ;

namespace {

using synthdiv::exact::Rational;
namespace division = synthdiv::division;

constexpr std::size_t kPolynomials = 200;
constexpr std::int64_t kLargest = 1'000'000;
constexpr double kSheetFloor = 5;      // the least speed-up over sympy per polynomial
constexpr double kSingleRunMs = 10;    // the longest a person may wait for one run

using Polynomial = std::vector<std::int64_t>;  // highest power first

// Numbers up to 10^6 with the most divisors.
constexpr std::array<std::int64_t, 12> kManyDivisors = {720720, 665280, 554400, 498960, 360360, 332640,
                                                        277200, 221760, 166320, 110880, 83160,  55440};

std::mt19937_64& engine() {
  static std::mt19937_64 seeded{20260104};
  return seeded;
}

std::int64_t pick(std::int64_t lowest, std::int64_t highest) {
  return std::uniform_int_distribution<std::int64_t>(lowest, highest)(engine());
}

Polynomial times(const Polynomial& a, const Polynomial& b) {
  Polynomial product(a.size() + b.size() - 1, 0);
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < b.size(); ++j) product[i + j] += a[i] * b[j];
  }
  return product;
}

bool small_enough(const Polynomial& p) {
  return std::all_of(p.begin(), p.end(), [](std::int64_t a) { return std::llabs(a) <= kLargest; });
}

std::size_t candidate_count(const Polynomial& p) {
  return division::candidate_set(p.back(), p.front()).size();
}

std::vector<Polynomial> without_rational_roots() {
  std::vector<Polynomial> set;
  while (set.size() < kPolynomials) {
    Polynomial p(8);
    for (std::int64_t& a : p) a = pick(-kLargest, kLargest);
    p.front() = kManyDivisors[static_cast<std::size_t>(pick(0, kManyDivisors.size() - 1))];
    p.back() = kManyDivisors[static_cast<std::size_t>(pick(0, kManyDivisors.size() - 1))] * (pick(0, 1) ? 1 : -1);
    set.push_back(p);
  }
  return set;
}

// Products of linear factors qx - p, and of a quadratic with no real root
// where `quadratic` asks for one, kept where the coefficients stay within
// 10^6 and there are at least a thousand candidates.
std::vector<Polynomial> made_of_roots(bool quadratic) {
  std::vector<Polynomial> set;
  while (set.size() < kPolynomials) {
    Polynomial p{1};
    for (int k = 0; k < (quadratic ? 5 : 7); ++k) {
      std::int64_t root = 0;
      while (root == 0) root = pick(-9, 9);
      p = times(p, {pick(1, 5), -root});
    }
    if (quadratic) {
      const std::int64_t b = pick(-6, 6);
      p = times(p, {1, b, b * b / 4 + pick(1, 20)});
    }
    if (small_enough(p) && candidate_count(p) >= 1000) set.push_back(p);
  }
  return set;
}

struct Set {
  const char* name;
  std::vector<Polynomial> polynomials;
  std::vector<std::vector<Rational>> exact;
};

std::vector<Set>& sets() {
  static std::vector<Set> all = [] {
    std::vector<Set> made = {{"no_rational_root", without_rational_roots(), {}},
                             {"seven_roots", made_of_roots(false), {}},
                             {"five_roots_and_a_quadratic", made_of_roots(true), {}}};
    for (Set& set : made) {
      for (const Polynomial& p : set.polynomials) set.exact.emplace_back(p.begin(), p.end());
    }
    return made;
  }();
  return all;
}

int rational_roots_counted(const division::Factoring& factoring) {
  int count = 0;
  for (const division::RationalRoot& root : division::rational_roots(division::factored_form(factoring))) {
    count += root.multiplicity;
  }
  return count;
}

void per_polynomial(benchmark::State& state, std::size_t n) {
  state.counters["per_polynomial"] = benchmark::Counter(
      static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["polynomials"] = static_cast<double>(n);
}

// A sheet: the chain alone, as the sheet's answer key would call it.
void BM_factor_sheet(benchmark::State& state, const Set* set) {
  for (auto _ : state) {
    for (const std::vector<Rational>& p : set->exact) benchmark::DoNotOptimize(division::factor_polynomial(p));
  }
  per_polynomial(state, set->exact.size());
}

// The chain and all the text a run prints.
void BM_factor_text(benchmark::State& state, const Set* set) {
  const synthdiv::console::GlyphTable glyphs = [] {
    static std::array<char, 256> bytes;
    synthdiv::console::GlyphTable table;
    for (int b = 0; b < 256; ++b) {
      bytes[static_cast<std::size_t>(b)] = static_cast<char>(b);
      table[static_cast<std::size_t>(b)] = std::string_view(&bytes[static_cast<std::size_t>(b)], 1);
    }
    return table;
  }();
  for (auto _ : state) {
    for (const std::vector<Rational>& p : set->exact) {
      benchmark::DoNotOptimize(
          division::factoring_text(division::factor_polynomial(p), false, glyphs, division::kUtf8Signs));
    }
  }
  per_polynomial(state, set->exact.size());
}

double fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

double microseconds_per_polynomial(const StandingFigures::Run& run) {
  return run.GetAdjustedRealTime() / run.counters.at("polynomials").value;
}

std::string words_of(const Polynomial& p) {
  std::string words;
  for (std::int64_t a : p) words += (words.empty() ? "" : " ") + std::to_string(a);
  return words;
}

// sympy's microseconds per polynomial and its count of rational roots, set
// by set; empty where sympy is not there.
std::map<std::string, std::pair<double, int>> sympy_figures() {
  const std::string path = "/tmp/synthdiv_factor_bench_" + std::to_string(::getpid()) + ".txt";
  {
    std::ofstream file(path);
    for (const Set& set : sets()) {
      for (const Polynomial& p : set.polynomials) file << set.name << '\t' << words_of(p) << '\n';
    }
  }
  std::map<std::string, std::pair<double, int>> figures;
  const std::string command = "python3 " SYNTHDIV_BENCH_DIR "/factor_baseline.py " + path;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char name[64];
    double microseconds = 0;
    int roots = 0;
    while (std::fscanf(pipe, "%63s %lf %d", name, &microseconds, &roots) == 3) figures[name] = {microseconds, roots};
    ::pclose(pipe);
  }
  std::remove(path.c_str());
  return figures;
}

// One whole run of the program on the polynomial, its output thrown away:
// the wall-clock milliseconds from the spawn to its end.
double single_run_ms(const Polynomial& p) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const std::string words = words_of(p);
  char program[] = SYNTHDIV_PROGRAM;
  char factor[] = "factor";
  std::vector<char> word(words.begin(), words.end());
  word.push_back('\0');
  char* arguments[] = {program, factor, word.data(), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  if (posix_spawn(&child, program, &actions, nullptr, arguments, environ) != 0) return -1;
  int status = 0;
  ::waitpid(child, &status, 0);
  const auto end = std::chrono::steady_clock::now();
  posix_spawn_file_actions_destroy(&actions);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::chrono::duration<double, std::milli>(end - start).count();
}

void print_summary(const StandingFigures& figures) {
  const auto sympy = sympy_figures();
  if (sympy.empty()) std::printf("\nsympy (Debian's python3-sympy) is missing: its column is skipped.\n");
  std::printf("\n%-28s %12s %12s %12s %10s %7s %6s  %s\n", "us per polynomial", "chain", "with text", "sympy",
              "sympy/us", "floor", "", "rational roots, ours/sympy's");
  for (const Set& set : sets()) {
    const double chain = figures[std::string("BM_factor_sheet/") + set.name];
    const double text = figures[std::string("BM_factor_text/") + set.name];
    int ours = 0;
    for (const auto& p : set.exact) ours += rational_roots_counted(division::factor_polynomial(p));
    const auto found = sympy.find(set.name);
    if (found == sympy.end()) {
      std::printf("%-28s %12.1f %12.1f %12s %10s %7s %6s  %d\n", set.name, chain, text, "-", "-", "-", "", ours);
      continue;
    }
    const double speed_up = found->second.first / chain;
    std::printf("%-28s %12.1f %12.1f %12.1f %9.1fx %6.0fx %6s  %d/%d%s\n", set.name, chain, text, found->second.first,
                speed_up, kSheetFloor, speed_up >= kSheetFloor ? "met" : "BELOW", ours, found->second.second,
                ours == found->second.second ? "" : " DISAGREE");
  }

  std::printf("\n%-28s %12s %12s %10s %6s\n", "one synthdiv factor run, ms", "worst", "median", "floor", "");
  for (const Set& set : sets()) {
    std::vector<double> runs;
    for (const Polynomial& p : set.polynomials) runs.push_back(single_run_ms(p));
    std::sort(runs.begin(), runs.end());
    if (runs.front() < 0) {
      std::printf("%-28s a run failed: %s\n", set.name, SYNTHDIV_PROGRAM);
      continue;
    }
    std::printf("%-28s %12.2f %12.2f %9.0f  %6s\n", set.name, runs.back(), runs[runs.size() / 2], kSingleRunMs,
                runs.back() <= kSingleRunMs ? "met" : "BELOW");
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  for (const Set& set : sets()) {
    benchmark::RegisterBenchmark((std::string("BM_factor_sheet/") + set.name).c_str(), BM_factor_sheet, &set)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("fastest", fastest);
    benchmark::RegisterBenchmark((std::string("BM_factor_text/") + set.name).c_str(), BM_factor_text, &set)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("fastest", fastest);
  }
  StandingFigures figures("fastest", microseconds_per_polynomial);
  benchmark::RunSpecifiedBenchmarks(&figures);
  print_summary(figures);
  benchmark::Shutdown();
  return 0;
}
