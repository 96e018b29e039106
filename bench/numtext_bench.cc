// The number paths beside what a C++ programmer would otherwise call
// (snprintf, strtold) and beside the least work any exact conversion has
// to do, one scaling by a power of ten and 18 digits. The headline figures
// run over ordinary values, the kind a user types and the division makes;
// huge and tiny magnitudes, where the C library takes microseconds, are a
// row of their own so they cannot swell the headline. Every set is fixed
// and seeded; the summary gives ns per value, the speed-up over the C
// library and, for the headline rows, the speed-up each must reach at least.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "numtext/canonical_text.h"
#include "numtext/digit_writing.h"
#include "numtext/number_field.h"
#include "numtext/number_reading.h"
#include "numtext/power_of_ten.h"
#include "numtext/real_bits.h"
#include "standing_figures.h"

namespace {

using synthdiv::numtext::Real;

constexpr std::size_t kValues = 4096;
constexpr int kFieldWidth = 7;

struct ValueMaker {
  std::mt19937_64 engine{20261222};
  int pick(int lowest, int highest) { return std::uniform_int_distribution<int>(lowest, highest)(engine); }
  Real decimal() { return Real(pick(-999999, 999999)) / std::pow(10.0L, pick(1, 4)); }
  Real fraction() { return Real(pick(-20, 20)) / Real(pick(1, 12)); }
};

// Small integers, decimals such as 12.5 and 1234.5678, fractions such as 1/3
// and -2/7, and products of those: all of them below 10^15.
std::vector<Real> make_ordinary_values() {
  ValueMaker make;
  std::vector<Real> values;
  while (values.size() < kValues) {
    switch (values.size() % 4) {
      case 0: values.push_back(make.pick(-1000, 1000)); break;
      case 1: values.push_back(make.decimal()); break;
      case 2: values.push_back(make.fraction()); break;
      default: values.push_back(make.fraction() * make.decimal()); break;
    }
  }
  return values;
}

// Fractions scaled beyond 10^100 or below 10^-100.
std::vector<Real> make_extreme_values() {
  ValueMaker make;
  std::vector<Real> values;
  while (values.size() < kValues) {
    const int magnitude = make.pick(100, 4000);
    values.push_back(make.fraction() * std::pow(10.0L, values.size() % 2 == 0 ? magnitude : -magnitude));
  }
  return values;
}

const std::vector<Real>& ordinary_values() {
  static const std::vector<Real> set = make_ordinary_values();
  return set;
}

const std::vector<Real>& extreme_values() {
  static const std::vector<Real> set = make_extreme_values();
  return set;
}

// The canonical texts of a set: what the program shows, and so what a user
// types back.
std::vector<std::string> texts_of(const std::vector<Real>& values) {
  std::vector<std::string> texts;
  for (const Real& x : values) texts.push_back(synthdiv::numtext::canonical_number_text(x));
  return texts;
}

const std::vector<std::string>& ordinary_texts() {
  static const std::vector<std::string> set = texts_of(ordinary_values());
  return set;
}

const std::vector<std::string>& extreme_texts() {
  static const std::vector<std::string> set = texts_of(extreme_values());
  return set;
}

// The decimals the number field shows for each ordinary value, so that the
// printf baseline lays out the same field.
const std::vector<int>& field_decimals() {
  static const std::vector<int> set = [] {
    std::vector<int> decimals;
    for (const std::string& t : ordinary_texts()) {
      const std::string cut = t.substr(0, kFieldWidth);
      const std::size_t point = cut.find('.');
      decimals.push_back(point == std::string::npos
                             ? 0
                             : static_cast<int>(cut.substr(point + 1, cut.find('E') - point - 1).size()));
    }
    return decimals;
  }();
  return set;
}

// Times are reported per value of the set a benchmark walks through.
void count_values(benchmark::State& state, std::size_t n = kValues) {
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * n));
  state.counters["per_value"] = benchmark::Counter(
      static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["values"] = static_cast<double>(n);
}

// These machines are shared and single runs wander: each benchmark is
// warmed up and repeated, the repetitions of all of them interleaved (main
// turns that on), and the fastest repetition, the one least disturbed by
// other work, stands for it in the summary.
double fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

#define NUMTEXT_BENCHMARK(function)                                                                    \
  BENCHMARK(function)->MinWarmUpTime(0.1)->MinTime(0.2)->Repetitions(9)->ReportAggregatesOnly(true) \
      ->ComputeStatistics("fastest", fastest)

// --- the least work -----------------------------------------------------------

using synthdiv::numtext::kExactPowersOfTen;

// One scaling (by an exact power, clamped: a cost, not a conversion), the
// rounding to an 18-digit integer and its 18 digits.
void floor_to_text(const Real& x, char* out) {
  const int e = synthdiv::numtext::bits_of(x).biased_exponent() - 16383;
  const int n = std::clamp(17 - ((e * 19728) >> 16), -27, 27);
  const Real m = synthdiv::numtext::absolute_value(x);
  const Real scaled = n >= 0 ? m * kExactPowersOfTen[n] : m / kExactPowersOfTen[-n];
  const std::uint64_t y = synthdiv::numtext::nearest_whole_number(std::min<Real>(scaled, 0x1p62L));
  synthdiv::numtext::write_fixed_digits(y, 18, out);
}

// The digits into a uint64 and one scaling by an exact power of ten.
Real floor_from_text(std::string_view t) {
  std::size_t i = 0;
  const bool negative = !t.empty() && t[0] == '-';
  i += negative;
  std::uint64_t digits = 0;
  int decimals = 0;
  bool point = false;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (c >= '0' && c <= '9') {
      digits = digits * 10 + static_cast<unsigned>(c - '0');
      decimals += point;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  const Real v = Real(digits) / kExactPowersOfTen[std::min(decimals, 18)];
  return negative ? -v : v;
}

// --- canonical number text ----------------------------------------------------

template <const std::vector<Real>& (*Values)()>
void canonical_text_ours(benchmark::State& state) {
  for (auto _ : state) {
    for (const Real& x : Values()) benchmark::DoNotOptimize(synthdiv::numtext::canonical_number_text(x));
  }
  count_values(state);
}

template <const std::vector<Real>& (*Values)()>
void canonical_text_snprintf_15Lg(benchmark::State& state) {
  char out[64];
  for (auto _ : state) {
    for (const Real& x : Values()) {
      benchmark::DoNotOptimize(std::snprintf(out, sizeof out, "%.15Lg", static_cast<long double>(x)));
      benchmark::ClobberMemory();
    }
  }
  count_values(state);
}

template <const std::vector<Real>& (*Values)()>
void canonical_text_floor(benchmark::State& state) {
  char out[32];
  for (auto _ : state) {
    for (const Real& x : Values()) {
      floor_to_text(x, out);
      benchmark::ClobberMemory();
    }
  }
  count_values(state);
}

void BM_canonical_text_ours(benchmark::State& state) { canonical_text_ours<ordinary_values>(state); }
void BM_canonical_text_snprintf_15Lg(benchmark::State& state) { canonical_text_snprintf_15Lg<ordinary_values>(state); }
void BM_canonical_text_floor(benchmark::State& state) { canonical_text_floor<ordinary_values>(state); }
void BM_canonical_text_extreme_ours(benchmark::State& state) { canonical_text_ours<extreme_values>(state); }
void BM_canonical_text_extreme_snprintf_15Lg(benchmark::State& state) {
  canonical_text_snprintf_15Lg<extreme_values>(state);
}
void BM_canonical_text_extreme_floor(benchmark::State& state) { canonical_text_floor<extreme_values>(state); }
NUMTEXT_BENCHMARK(BM_canonical_text_ours);
NUMTEXT_BENCHMARK(BM_canonical_text_snprintf_15Lg);
NUMTEXT_BENCHMARK(BM_canonical_text_floor);
NUMTEXT_BENCHMARK(BM_canonical_text_extreme_ours);
NUMTEXT_BENCHMARK(BM_canonical_text_extreme_snprintf_15Lg);
NUMTEXT_BENCHMARK(BM_canonical_text_extreme_floor);

// --- number reading -------------------------------------------------------------

template <const std::vector<std::string>& (*Texts)()>
void number_reading_ours(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& t : Texts()) benchmark::DoNotOptimize(synthdiv::numtext::number_reading(t));
  }
  count_values(state);
}

template <const std::vector<std::string>& (*Texts)()>
void number_reading_strtold(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& t : Texts()) benchmark::DoNotOptimize(std::strtold(t.c_str(), nullptr));
  }
  count_values(state);
}

template <const std::vector<std::string>& (*Texts)()>
void number_reading_floor(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& t : Texts()) benchmark::DoNotOptimize(floor_from_text(t));
  }
  count_values(state);
}

void BM_number_reading_ours(benchmark::State& state) { number_reading_ours<ordinary_texts>(state); }
void BM_number_reading_strtold(benchmark::State& state) { number_reading_strtold<ordinary_texts>(state); }
void BM_number_reading_floor(benchmark::State& state) { number_reading_floor<ordinary_texts>(state); }
void BM_number_reading_extreme_ours(benchmark::State& state) { number_reading_ours<extreme_texts>(state); }
void BM_number_reading_extreme_strtold(benchmark::State& state) { number_reading_strtold<extreme_texts>(state); }
void BM_number_reading_extreme_floor(benchmark::State& state) { number_reading_floor<extreme_texts>(state); }
NUMTEXT_BENCHMARK(BM_number_reading_ours);
NUMTEXT_BENCHMARK(BM_number_reading_strtold);
NUMTEXT_BENCHMARK(BM_number_reading_floor);
NUMTEXT_BENCHMARK(BM_number_reading_extreme_ours);
NUMTEXT_BENCHMARK(BM_number_reading_extreme_strtold);
NUMTEXT_BENCHMARK(BM_number_reading_extreme_floor);

// --- number field, width 7 ------------------------------------------------------

// Over the ordinary values only: %f writes every integer digit of a huge
// value (thousands of them), which says nothing about the everyday field.
void BM_number_field_ours(benchmark::State& state) {
  for (auto _ : state) {
    for (const Real& x : ordinary_values()) {
      benchmark::DoNotOptimize(synthdiv::numtext::number_field_text(x, kFieldWidth));
    }
  }
  count_values(state);
}
NUMTEXT_BENCHMARK(BM_number_field_ours);

void BM_number_field_snprintf_7Lf(benchmark::State& state) {
  char out[64];
  const std::vector<int>& decimals = field_decimals();
  for (auto _ : state) {
    for (std::size_t i = 0; i < kValues; ++i) {
      const auto x = static_cast<long double>(ordinary_values()[i]);  // the software real too
      benchmark::DoNotOptimize(std::snprintf(out, sizeof out, "%7.*Lf", decimals[i], x));
      benchmark::ClobberMemory();
    }
  }
  count_values(state);
}
NUMTEXT_BENCHMARK(BM_number_field_snprintf_7Lf);

// --- summary --------------------------------------------------------------------

// The least speed-up over the C library each headline row must have. With
// the software real, the least work itself is done in software: on some
// processors its reader alone costs nearly what strtold does, so the x87
// floors for the reading and the field would be out of reach whatever those
// did. Its floors are what its least-work sketch leaves room for on any
// machine, so that the verdict holds wherever the benchmark runs.
#if SYNTHDIV_REAL_IS_SOFTWARE
constexpr const char* kRealName = "the software real";
constexpr double kReadingFloor = 1.5;
constexpr double kFieldFloor = 2.5;
#else
constexpr const char* kRealName = "the x87 real";
constexpr double kReadingFloor = 3;
constexpr double kFieldFloor = 3;
#endif
constexpr double kTextFloor = 4;

// The time per value of the run that stands for a benchmark.
double per_value(const StandingFigures::Run& run) { return run.GetAdjustedRealTime() / run.counters.at("values").value; }

void print_summary(const StandingFigures& ns_per_value) {
  struct Row {
    const char* title;
    const char* ours;
    const char* baseline;
    const char* least;
    const char* baseline_name;
    double floor;  // the least speed-up over the baseline it must have; 0 for none
  };
  // The number field's least work is the same as the text's: one scaling
  // and 18 digits written.
  const Row rows[] = {
      {"canonical number text", "BM_canonical_text_ours", "BM_canonical_text_snprintf_15Lg",
       "BM_canonical_text_floor", "snprintf %.15Lg", kTextFloor},
      {"  (huge and tiny)", "BM_canonical_text_extreme_ours", "BM_canonical_text_extreme_snprintf_15Lg",
       "BM_canonical_text_extreme_floor", "snprintf %.15Lg", 0},
      {"number reading", "BM_number_reading_ours", "BM_number_reading_strtold", "BM_number_reading_floor",
       "strtold", kReadingFloor},
      {"  (huge and tiny)", "BM_number_reading_extreme_ours", "BM_number_reading_extreme_strtold",
       "BM_number_reading_extreme_floor", "strtold", 0},
      {"number field, width 7", "BM_number_field_ours", "BM_number_field_snprintf_7Lf", "BM_canonical_text_floor",
       "snprintf %7.*Lf", kFieldFloor},
  };
  std::printf("\nwith %s:\n%-24s %10s %10s %10s   %-16s %14s %7s %7s %12s\n", kRealName, "ns per value", "ours",
              "baseline", "least", "baseline is", "baseline/ours", "floor", "", "ours/least");
  for (const Row& row : rows) {
    const double ours = ns_per_value[row.ours], baseline = ns_per_value[row.baseline],
                 least = ns_per_value[row.least];
    if (ours <= 0 || baseline <= 0 || least <= 0) continue;  // filtered out of this run
    const double speed_up = baseline / ours;
    char floor[16] = "-";
    if (row.floor > 0) std::snprintf(floor, sizeof floor, "%.1fx", row.floor);
    const char* verdict = row.floor <= 0 ? "" : speed_up >= row.floor ? "met" : "BELOW";
    std::printf("%-24s %10.1f %10.1f %10.1f   %-16s %13.1fx %7s %7s %11.2fx\n", row.title, ours, baseline, least,
                row.baseline_name, speed_up, floor, verdict, ours / least);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Interleaved by default; a flag given on the command line still wins.
  std::vector<char*> arguments(argv, argv + argc);
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  arguments.insert(arguments.begin() + 1, interleave);
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
  // With repetitions the fastest stands for the benchmark.
  StandingFigures ns_per_value("fastest", per_value);
  benchmark::RunSpecifiedBenchmarks(&ns_per_value);
  print_summary(ns_per_value);
  benchmark::Shutdown();
  return 0;
}
