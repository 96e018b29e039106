// The speed a user feels, through a pseudo-terminal: key echo, Esc, start-up,
// peak memory and bytes on the wire, each beside its floor in the same run.
// It reports; it never fails on a figure. The exit status is 1 only when a
// measurement could not be taken at all.
#include <charconv>
#include <cstdio>
#include <exception>
#include <string_view>

#include "escape_erase.h"
#include "figures_table.h"
#include "key_echo.h"
#include "start_up.h"
#include "wire_session.h"

namespace {

using namespace synthdiv::latency;

struct Options {
  Programs programs{SYNTHDIV_PROGRAM, RAW_ECHO_PROGRAM};
  KeyEchoOptions echo;
  int escapes = 20;
  int start_ups = 40;
  bool frames = false;
};

constexpr double kEchoGoalRatio = 1.2;
constexpr double kEscapeGoalMs = 60;
constexpr double kStartUpGoalMs = 5;
constexpr long kPeakGoalKb = 4 * 1024;
constexpr double kWireGoalRatio = 1.5;

void usage(std::FILE* out) {
  std::fprintf(out,
               "usage: synthdiv_latency [--keys N] [--escapes N] [--starts N] [--gap-us N]\n"
               "                        [--synthdiv PATH] [--floor PATH] [--frames]\n"
               "  --keys N     typed keys timed in each program (default 400)\n"
               "  --escapes N  Esc presses timed (default 20)\n"
               "  --starts N   starts of each program timed (default 40)\n"
               "  --gap-us N   pause before each timed key, in microseconds (default 2000)\n"
               "  --frames     also list every update of the scripted session\n");
}

bool read_count(std::string_view text, int low, int high, int& value) {
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end && value >= low && value <= high;
}

bool parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "--frames") {
      options.frames = true;
      continue;
    }
    if (i + 1 >= argc) return false;
    const std::string_view value = argv[++i];
    int gap = 0;
    if (flag == "--keys") {
      if (!read_count(value, 1, 100000, options.echo.typed_keys)) return false;
    } else if (flag == "--escapes") {
      if (!read_count(value, 1, 10000, options.escapes)) return false;
    } else if (flag == "--starts") {
      if (!read_count(value, 1, 10000, options.start_ups)) return false;
    } else if (flag == "--gap-us") {
      if (!read_count(value, 0, 1000000, gap)) return false;
      options.echo.gap = std::chrono::microseconds(gap);
    } else if (flag == "--synthdiv") {
      options.programs.synthdiv = value;
    } else if (flag == "--floor") {
      options.programs.floor = value;
    } else {
      return false;
    }
  }
  return true;
}

double ratio(double value, double baseline) { return baseline > 0 ? value / baseline : 0; }

std::string ratio_text(double value, double baseline) {
  if (baseline <= 0) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value / baseline);
  return text;
}

void add_echo_rows(const KeyEchoFigures& echo, std::vector<FigureRow>& rows) {
  const std::string keys = std::to_string(echo.synthdiv.typed_us.count);
  const double median_ratio = ratio(echo.synthdiv.typed_us.median, echo.floor.typed_us.median);
  rows.push_back({"key echo, median of " + keys, microseconds_text(echo.synthdiv.typed_us.median),
                  microseconds_text(echo.floor.typed_us.median), median_ratio, "<= 1.2x floor",
                  median_ratio <= kEchoGoalRatio});
  rows.push_back({"key echo, p99", microseconds_text(echo.synthdiv.typed_us.p99),
                  microseconds_text(echo.floor.typed_us.p99),
                  ratio(echo.synthdiv.typed_us.p99, echo.floor.typed_us.p99), "-", std::nullopt});
  rows.push_back({"Backspace echo, median of " + std::to_string(echo.synthdiv.backspace_us.count),
                  microseconds_text(echo.synthdiv.backspace_us.median),
                  microseconds_text(echo.floor.backspace_us.median),
                  ratio(echo.synthdiv.backspace_us.median, echo.floor.backspace_us.median), "-", std::nullopt});
}

void add_escape_rows(const EscapeFigures& escape, std::vector<FigureRow>& rows) {
  const std::string wait = milliseconds_text(kEscapeWaitMs) + " wait";
  rows.push_back({"Esc to erased line, median of " + std::to_string(escape.erase_ms.count),
                  milliseconds_text(escape.erase_ms.median), wait, ratio(escape.erase_ms.median, kEscapeWaitMs),
                  "<= 60 ms", escape.erase_ms.median <= kEscapeGoalMs});
  rows.push_back({"Esc to erased line, max", milliseconds_text(escape.erase_ms.max), wait,
                  ratio(escape.erase_ms.max, kEscapeWaitMs), "<= 60 ms", escape.erase_ms.max <= kEscapeGoalMs});
}

void add_start_up_row(const StartUpFigures& start, std::vector<FigureRow>& rows) {
  rows.push_back({"start-up to first screen, median of " + std::to_string(start.synthdiv_ms.count),
                  milliseconds_text(start.synthdiv_ms.median), milliseconds_text(start.floor_ms.median),
                  ratio(start.synthdiv_ms.median, start.floor_ms.median), "< 5 ms",
                  start.synthdiv_ms.median < kStartUpGoalMs});
}

void add_wire_row(const std::string& measure, std::size_t wire, const ChangedCells& ideal,
                  std::vector<FigureRow>& rows) {
  const double r = ratio(static_cast<double>(wire), ideal.bytes());
  rows.push_back({measure, bytes_text(wire), bytes_text(static_cast<std::size_t>(ideal.bytes())) + " ideal", r,
                  "<= 1.5x ideal", r <= kWireGoalRatio});
}

void add_wire_rows(const WireFigures& wire, std::vector<FigureRow>& rows, std::vector<std::string>& notes) {
  std::size_t total = 0;
  ChangedCells ideal;
  for (const WireFrame& frame : wire.frames) {
    total += frame.wire_bytes;
    ideal.cells += frame.ideal.cells;
    ideal.runs += frame.ideal.runs;
    ideal.glyph_bytes += frame.ideal.glyph_bytes;
    ideal.move_bytes += frame.ideal.move_bytes;
  }
  add_wire_row("bytes on the wire, whole session", total, ideal, rows);
  notes.push_back("whole session: " + std::to_string(ideal.cells) + " changed cells in " + std::to_string(ideal.runs) +
                  " runs; their glyphs alone are " + bytes_text(static_cast<std::size_t>(ideal.glyph_bytes)));
  const WireFrame& division = wire.frames[wire.division_frame];
  add_wire_row("bytes on the wire, one division", division.wire_bytes, division.ideal, rows);
  const WireFrame& rebuild = wire.frames[wire.rebuild_frame];
  add_wire_row("bytes on the wire, rebuild after pause", rebuild.wire_bytes, rebuild.ideal, rows);
}

std::string key_name(std::optional<char> key) {
  if (!key) return "(start)";
  if (*key == '\r') return "Enter";
  if (*key == ' ') return "Space";
  return std::string(1, *key);
}

void print_frames(const WireFigures& wire) {
  std::printf("\nupdates of the scripted session (ideal = glyph bytes of the changed cells + the cheapest move to each run and to the cursor):\n");
  std::printf("%-8s  %6s  %6s  %6s  %5s  %4s  %6s\n", "key", "wire", "ideal", "glyphs", "cells", "runs", "ratio");
  for (const WireFrame& frame : wire.frames) {
    std::printf("%-8s  %6zu  %6d  %6d  %5d  %4d  %6s\n", key_name(frame.key).c_str(), frame.wire_bytes,
                frame.ideal.bytes(), frame.ideal.glyph_bytes, frame.ideal.cells, frame.ideal.runs,
                ratio_text(static_cast<double>(frame.wire_bytes), frame.ideal.bytes()).c_str());
  }
}

// Runs one measurement; a failure is reported and the others still run.
template <typename Measure>
bool attempt(const char* what, Measure&& measure) {
  try {
    measure();
    return true;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s not measured: %s\n", what, error.what());
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    usage(stdout);
    return 0;
  }
  if (!parse(argc, argv, options)) {
    usage(stderr);
    return 2;
  }
  std::printf("synthdiv: %s\nfloor:    %s (raw-mode echo in C)\n", options.programs.synthdiv.c_str(),
              options.programs.floor.c_str());
  std::fflush(stdout);

  std::vector<FigureRow> rows;
  std::vector<std::string> notes;
  std::optional<long> floor_peak_kb;
  std::optional<WireFigures> frames;
  bool all = true;
  all &= attempt("key echo", [&] {
    const KeyEchoFigures echo = measure_key_echo(options.programs, options.echo);
    add_echo_rows(echo, rows);
    char note[160];
    std::snprintf(note, sizeof note, "bytes per typed echo: synthdiv %.2f, floor %.2f", echo.synthdiv.bytes_per_typed_echo,
                  echo.floor.bytes_per_typed_echo);
    notes.emplace_back(note);
    floor_peak_kb = echo.floor_peak_kb;
  });
  all &= attempt("Esc", [&] {
    add_escape_rows(measure_escape_erase(options.programs.synthdiv, options.escapes, options.echo.gap), rows);
  });
  all &= attempt("start-up", [&] { add_start_up_row(measure_start_up(options.programs, options.start_ups), rows); });
  all &= attempt("wire session", [&] {
    const WireFigures wire = measure_wire_session(options.programs.synthdiv);
    add_wire_rows(wire, rows, notes);
    if (wire.peak_kb) {
      // The floor's own peak, read the same way after its keys, is the baseline.
      const auto peak = static_cast<double>(*wire.peak_kb);
      rows.push_back({"peak memory (VmHWM) at session end", kilobytes_text(*wire.peak_kb),
                      floor_peak_kb ? kilobytes_text(*floor_peak_kb) : "-",
                      floor_peak_kb ? std::optional<double>(ratio(peak, static_cast<double>(*floor_peak_kb))) : std::nullopt,
                      "< 4 MiB", *wire.peak_kb < kPeakGoalKb});
    }
    notes.push_back("wait4 ru_maxrss of synthdiv: " + std::to_string(wire.max_rss_kb) +
                    " kB (may count pages copied from this driver at the fork)");
    notes.push_back("scripted session exit status: " + std::to_string(wire.exit_status));
    if (options.frames) frames = wire;
  });

  if (!rows.empty()) print_figures(rows, stdout);
  for (const std::string& note : notes) std::printf("  %s\n", note.c_str());
  if (frames) print_frames(*frames);
  return all ? 0 : 1;
}
