// The number paths beside what a C++ programmer would otherwise call
// (snprintf, strtold) and beside a floor: the least work any exact
// conversion has to do, one scaling by a power of ten and 18 digits.
// All run over one fixed, seeded set of realistic values; the summary at the
// end gives ns per value and the ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "numtext/canonical_text.h"
#include "numtext/decimal_form.h"
#include "numtext/digit_writing.h"
#include "numtext/number_field.h"
#include "numtext/number_reading.h"
#include "numtext/real_bits.h"

namespace {

using synthdiv::numtext::Real;

constexpr std::size_t kValues = 4096;
constexpr int kFieldWidth = 7;

// Small integers, decimals such as 12.5 and 1234.5678, fractions such as 1/3
// and -2/7, products of those, and one value in twenty huge or tiny.
std::vector<Real> realistic_values() {
  std::mt19937_64 engine(20261222);
  const auto pick = [&](int lowest, int highest) {
    return std::uniform_int_distribution<int>(lowest, highest)(engine);
  };
  const auto decimal = [&] { return Real(pick(-999999, 999999)) / std::pow(10.0L, pick(1, 4)); };
  const auto fraction = [&] { return Real(pick(-20, 20)) / Real(pick(1, 12)); };
  std::vector<Real> values;
  while (values.size() < kValues) {
    const std::size_t kind = values.size() % 20;
    if (kind < 5) {
      values.push_back(pick(-1000, 1000));
    } else if (kind < 10) {
      values.push_back(decimal());
    } else if (kind < 15) {
      values.push_back(fraction());
    } else if (kind < 19) {
      values.push_back(fraction() * decimal());
    } else {
      values.push_back(fraction() * std::pow(10.0L, pick(-4000, 4000)));
    }
  }
  return values;
}

const std::vector<Real>& values() {
  static const std::vector<Real> set = realistic_values();
  return set;
}

// The canonical texts of the set: what the program shows, and so what a
// user types back.
const std::vector<std::string>& texts() {
  static const std::vector<std::string> set = [] {
    std::vector<std::string> t;
    for (const Real& x : values()) t.push_back(synthdiv::numtext::canonical_number_text(x));
    return t;
  }();
  return set;
}

// The decimals the number field shows for each value, so that the printf
// baseline lays out the same field.
const std::vector<int>& field_decimals() {
  static const std::vector<int> set = [] {
    std::vector<int> decimals;
    for (const std::string& t : texts()) {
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

// Warmed up and repeated, the median reported: these machines are shared,
// and single runs wander.
#define NUMTEXT_BENCHMARK(function) \
  BENCHMARK(function)->MinWarmUpTime(0.2)->Repetitions(5)->ReportAggregatesOnly(true)

// --- floors -----------------------------------------------------------------

constexpr Real exact_power_of_ten(int n) {
  Real p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

// One scaling (by an exact power, clamped: a cost, not a conversion), the
// rounding to an 18-digit integer and its 18 digits.
void floor_to_text(const Real& x, char* out) {
  static constexpr Real kPowers[] = {exact_power_of_ten(0),  exact_power_of_ten(1),  exact_power_of_ten(2),
                                     exact_power_of_ten(3),  exact_power_of_ten(4),  exact_power_of_ten(5),
                                     exact_power_of_ten(6),  exact_power_of_ten(7),  exact_power_of_ten(8),
                                     exact_power_of_ten(9),  exact_power_of_ten(10), exact_power_of_ten(11),
                                     exact_power_of_ten(12), exact_power_of_ten(13), exact_power_of_ten(14),
                                     exact_power_of_ten(15), exact_power_of_ten(16), exact_power_of_ten(17),
                                     exact_power_of_ten(18), exact_power_of_ten(19), exact_power_of_ten(20),
                                     exact_power_of_ten(21), exact_power_of_ten(22), exact_power_of_ten(23),
                                     exact_power_of_ten(24), exact_power_of_ten(25), exact_power_of_ten(26),
                                     exact_power_of_ten(27)};
  const int e = synthdiv::numtext::bits_of(x).biased_exponent() - 16383;
  const int n = std::clamp(17 - ((e * 19728) >> 16), -27, 27);
  const Real m = synthdiv::numtext::absolute_value(x);
  const Real scaled = n >= 0 ? m * kPowers[n] : m / kPowers[-n];
  const Real shifted = std::min<Real>(scaled, 0x1p62L) + 0x1p63L;
  const std::uint64_t y = synthdiv::numtext::bits_of(shifted).significand - (std::uint64_t{1} << 63);
  synthdiv::numtext::write_fixed_digits(y, 18, out);
}

// The digits into a uint64 and one scaling by an exact power of ten.
Real floor_from_text(std::string_view t) {
  static constexpr Real kPowers[] = {exact_power_of_ten(0),  exact_power_of_ten(1),  exact_power_of_ten(2),
                                     exact_power_of_ten(3),  exact_power_of_ten(4),  exact_power_of_ten(5),
                                     exact_power_of_ten(6),  exact_power_of_ten(7),  exact_power_of_ten(8),
                                     exact_power_of_ten(9),  exact_power_of_ten(10), exact_power_of_ten(11),
                                     exact_power_of_ten(12), exact_power_of_ten(13), exact_power_of_ten(14),
                                     exact_power_of_ten(15), exact_power_of_ten(16), exact_power_of_ten(17),
                                     exact_power_of_ten(18)};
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
  const Real v = Real(digits) / kPowers[std::min(decimals, 18)];
  return negative ? -v : v;
}

// --- canonical number text ----------------------------------------------------

void BM_canonical_text_ours(benchmark::State& state) {
  for (auto _ : state) {
    for (const Real& x : values()) benchmark::DoNotOptimize(synthdiv::numtext::canonical_number_text(x));
  }
  count_values(state);
}
NUMTEXT_BENCHMARK(BM_canonical_text_ours);

// The same text written into the caller's buffer: no std::string at all.
void BM_canonical_text_ours_into_buffer(benchmark::State& state) {
  char out[synthdiv::numtext::kCanonicalTextBuffer];
  for (auto _ : state) {
    for (const Real& x : values()) {
      const synthdiv::numtext::DecimalForm form = synthdiv::numtext::decimal_form_18(x);
      benchmark::DoNotOptimize(synthdiv::numtext::write_canonical_number_text(form, out));
      benchmark::ClobberMemory();
    }
  }
  count_values(state);
}
NUMTEXT_BENCHMARK(BM_canonical_text_ours_into_buffer);

void BM_canonical_text_snprintf_15Lg(benchmark::State& state) {
  char out[64];
  for (auto _ : state) {
    for (const Real& x : values()) {
      benchmark::DoNotOptimize(std::snprintf(out, sizeof out, "%.15Lg", static_cast<long double>(x)));
      benchmark::ClobberMemory();
    }
  }
  count_values(state);
}
NUMTEXT_BENCHMARK(BM_canonical_text_snprintf_15Lg);

void BM_canonical_text_floor(benchmark::State& state) {
  char out[32];
  for (auto _ : state) {
    for (const Real& x : values()) {
      floor_to_text(x, out);
      benchmark::ClobberMemory();
    }
  }
  count_values(state);
}
NUMTEXT_BENCHMARK(BM_canonical_text_floor);

// --- number reading -------------------------------------------------------------

void BM_number_reading_ours(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& t : texts()) benchmark::DoNotOptimize(synthdiv::numtext::number_reading(t));
  }
  count_values(state);
}
NUMTEXT_BENCHMARK(BM_number_reading_ours);

void BM_number_reading_strtold(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& t : texts()) benchmark::DoNotOptimize(std::strtold(t.c_str(), nullptr));
  }
  count_values(state);
}
NUMTEXT_BENCHMARK(BM_number_reading_strtold);

void BM_number_reading_floor(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& t : texts()) benchmark::DoNotOptimize(floor_from_text(t));
  }
  count_values(state);
}
NUMTEXT_BENCHMARK(BM_number_reading_floor);

// --- number field, width 7 ------------------------------------------------------

void BM_number_field_ours(benchmark::State& state) {
  for (auto _ : state) {
    for (const Real& x : values()) benchmark::DoNotOptimize(synthdiv::numtext::number_field_text(x, kFieldWidth));
  }
  count_values(state);
}
NUMTEXT_BENCHMARK(BM_number_field_ours);

void BM_number_field_snprintf_7Lf(benchmark::State& state) {
  char out[5000];  // %f of a huge value writes every integer digit
  const std::vector<int>& decimals = field_decimals();
  for (auto _ : state) {
    for (std::size_t i = 0; i < kValues; ++i) {
      const auto x = static_cast<long double>(values()[i]);  // the software real too
      benchmark::DoNotOptimize(std::snprintf(out, sizeof out, "%7.*Lf", decimals[i], x));
      benchmark::ClobberMemory();
    }
  }
  count_values(state);
}
NUMTEXT_BENCHMARK(BM_number_field_snprintf_7Lf);

// %f writes every integer digit of the set's huge values (up to 4000 of
// them), which dominates the baseline above; the same pair over the values
// below 10^15 only shows the everyday case.
const std::vector<std::size_t>& ordinary_indexes() {
  static const std::vector<std::size_t> set = [] {
    std::vector<std::size_t> indexes;
    for (std::size_t i = 0; i < kValues; ++i) {
      if (synthdiv::numtext::absolute_value(values()[i]) < 1e15L) indexes.push_back(i);
    }
    return indexes;
  }();
  return set;
}

void BM_number_field_ordinary_ours(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::size_t i : ordinary_indexes()) {
      benchmark::DoNotOptimize(synthdiv::numtext::number_field_text(values()[i], kFieldWidth));
    }
  }
  count_values(state, ordinary_indexes().size());
}
NUMTEXT_BENCHMARK(BM_number_field_ordinary_ours);

void BM_number_field_ordinary_snprintf_7Lf(benchmark::State& state) {
  char out[64];
  const std::vector<int>& decimals = field_decimals();
  for (auto _ : state) {
    for (const std::size_t i : ordinary_indexes()) {
      const auto x = static_cast<long double>(values()[i]);  // the software real too
      benchmark::DoNotOptimize(std::snprintf(out, sizeof out, "%7.*Lf", decimals[i], x));
      benchmark::ClobberMemory();
    }
  }
  count_values(state, ordinary_indexes().size());
}
NUMTEXT_BENCHMARK(BM_number_field_ordinary_snprintf_7Lf);


// --- summary --------------------------------------------------------------------

// Keeps each benchmark's time per value for the table printed at the end.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // With --benchmark_repetitions the median stands for the benchmark.
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      const bool single = run.run_type == Run::RT_Iteration && run.iterations > 0 && run.repetitions <= 1;
      if (single || median) ns_per_value_[run.run_name.function_name] = per_value(run);
    }
  }

  static double per_value(const Run& run) {
    return run.GetAdjustedRealTime() / run.counters.at("values").value;
  }

  void print_summary() const {
    struct Row {
      const char* title;
      const char* ours;
      const char* baseline;
      const char* floor;
      const char* baseline_name;
    };
    // The number field's floor is the same as the text's: one scaling and
    // 18 digits written.
    const Row rows[] = {
        {"canonical number text", "BM_canonical_text_ours", "BM_canonical_text_snprintf_15Lg",
         "BM_canonical_text_floor", "snprintf %.15Lg"},
        {"  (into a buffer)", "BM_canonical_text_ours_into_buffer", "BM_canonical_text_snprintf_15Lg",
         "BM_canonical_text_floor", "snprintf %.15Lg"},
        {"number reading", "BM_number_reading_ours", "BM_number_reading_strtold", "BM_number_reading_floor",
         "strtold"},
        {"number field, width 7", "BM_number_field_ours", "BM_number_field_snprintf_7Lf", "BM_canonical_text_floor",
         "snprintf %7.*Lf"},
        {"  (values below 1e15)", "BM_number_field_ordinary_ours", "BM_number_field_ordinary_snprintf_7Lf",
         "BM_canonical_text_floor", "snprintf %7.*Lf"},
    };
    std::printf("\n%-24s %10s %10s %10s   %-16s %14s %12s\n", "ns per value", "ours", "baseline", "floor",
                "baseline is", "baseline/ours", "ours/floor");
    for (const Row& row : rows) {
      const double ours = lookup(row.ours), baseline = lookup(row.baseline), floor = lookup(row.floor);
      if (ours <= 0 || baseline <= 0 || floor <= 0) continue;  // filtered out of this run
      std::printf("%-24s %10.1f %10.1f %10.1f   %-16s %13.1fx %11.2fx\n", row.title, ours, baseline, floor,
                  row.baseline_name, baseline / ours, ours / floor);
    }
  }

 private:
  double lookup(const std::string& name) const {
    const auto found = ns_per_value_.find(name);
    return found == ns_per_value_.end() ? 0 : found->second;
  }

  std::map<std::string, double> ns_per_value_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.print_summary();
  benchmark::Shutdown();
  return 0;
}
