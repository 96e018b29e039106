// The software 80-bit real beside the x87 unit: ns per operation over the
// same operands, values such as the program computes with (integers, short
// decimals, fractions and their products). The summary at the end gives the
// ratio. Where long double is not the x87 format only the software real runs.
#include <benchmark/benchmark.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "numtext/soft_real.h"
#include "standing_figures.h"

namespace {

using synthdiv::numtext::SoftReal;

// A multiple of 4, so the four shapes in operands() get 1024 values each; run() also passes it to
// the counter as the operations done per iteration.
constexpr std::size_t kPairs = 4096;
constexpr bool kHardwareIsX87 = LDBL_MANT_DIG == 64;

// A fixed seed repeats the same set from run to run with one standard library; another library's
// uniform_int_distribution may map the engine's output differently.
std::vector<long double> operands(std::uint64_t seed) {
  std::mt19937_64 engine(seed);
  const auto pick = [&](int lowest, int highest) {
    return std::uniform_int_distribution<int>(lowest, highest)(engine);
  };
  std::vector<long double> values;
  while (values.size() < kPairs) {
    const long double whole = pick(-999999, 999999);
    switch (values.size() % 4) {
      // Setting the low bit makes the integer odd and so never zero: 0 becomes 1, -1000 becomes
      // -999 and 1000 becomes 1001.
      case 0: values.push_back(pick(-1000, 1000) | 1); break;
      case 1: values.push_back(whole / std::pow(10.0L, pick(1, 4))); break;
      case 2: values.push_back(static_cast<long double>(pick(-20, 20) | 1) / pick(1, 12)); break;
      default: values.push_back(whole / pick(1, 12) / std::pow(10.0L, pick(0, 3))); break;
    }
  }
  return values;
}

const std::vector<long double>& left() {
  static const std::vector<long double> set = operands(1);
  return set;
}
const std::vector<long double>& right() {
  static const std::vector<long double> set = operands(2);
  return set;
}

template <typename T>
std::vector<T> as(const std::vector<long double>& values) {
  std::vector<T> out;
  for (const long double v : values) out.push_back(T(v));
  return out;
}

template <typename T, typename Operation>
void run(benchmark::State& state, Operation operation) {
  // The operands are fetched and converted before the timed loop, so neither the first-call
  // construction of the static sets nor the conversion to T is measured.
  const std::vector<T> a = as<T>(left());
  const std::vector<T> b = as<T>(right());
  std::vector<T> out(kPairs);
  for (auto _ : state) {
    for (std::size_t i = 0; i < kPairs; ++i) out[i] = operation(a[i], b[i]);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  // The rate is kPairs times the iterations over the elapsed time, and kInvert turns it into
  // seconds per operation: 4096 pairs in 40.96 microseconds give 1e-8, which ns_per_operation()
  // scales to 10 ns.
  state.counters["ns_per_operation"] = benchmark::Counter(
      static_cast<double>(kPairs), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The expression is pasted into a lambda over x and y. SkipWithError() ahead of run() makes its
// timed loop end without an iteration. print_summary() looks the generated names up, so a new
// operation also needs an entry in its list.
#define OPERATION_BENCHMARKS(name, expression)                                                          \
  void BM_##name##_software(benchmark::State& state) {                                                 \
    run<SoftReal>(state, [](const SoftReal& x, const SoftReal& y) { return expression; });              \
  }                                                                                                     \
  BENCHMARK(BM_##name##_software)->Repetitions(3)->ReportAggregatesOnly(true);                          \
  void BM_##name##_x87(benchmark::State& state) {                                                      \
    if (!kHardwareIsX87) state.SkipWithError("long double is not the x87 format");                     \
    run<long double>(state, [](const long double& x, const long double& y) { return expression; });     \
  }                                                                                                     \
  BENCHMARK(BM_##name##_x87)->Repetitions(3)->ReportAggregatesOnly(true);

OPERATION_BENCHMARKS(sum, x + y)
OPERATION_BENCHMARKS(product, x * y)
OPERATION_BENCHMARKS(quotient, x / y)
OPERATION_BENCHMARKS(less, x < y ? x : y)

double ns_per_operation(const StandingFigures::Run& run) { return run.counters.at("ns_per_operation").value * 1e9; }

void print_summary(const StandingFigures& ns) {
  std::printf("\n%-14s %10s %10s %8s\n", "ns per op", "software", "x87", "ratio");
  for (const char* name : {"sum", "product", "quotient", "less"}) {
    const double software = ns[std::string("BM_") + name + "_software"];
    const double hardware = ns[std::string("BM_") + name + "_x87"];
    // A figure of 0 means no result, as when a filter left the benchmark out; without a software
    // figure the row is dropped even if the x87 one ran.
    if (software <= 0) continue;
    if (hardware <= 0) {
      std::printf("%-14s %10.2f %10s %8s\n", name, software, "-", "-");
    } else {
      std::printf("%-14s %10.2f %10.2f %7.1fx\n", name, software, hardware, software / hardware);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Repetitions(3) makes the library compute the median named here. The figures arrive while the
  // benchmarks run, so the summary has to come after them.
  StandingFigures ns("median", ns_per_operation);
  benchmark::RunSpecifiedBenchmarks(&ns);
  print_summary(ns);
  benchmark::Shutdown();
  return 0;
}
