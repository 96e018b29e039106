// The speed a user feels, through a pseudo-terminal: key echo, Esc, start-up,
// peak memory and bytes on the wire, each beside its floor in the same run.
// It reports; it never fails on a figure. The exit status is 1 only when a
// measurement could not be taken at all.
#include <algorithm>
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

// The defaults of a run, which parse overwrites in place. The three paths are macros that must be
// defined when this is compiled; --synthdiv, --floor and --screen-floor replace them one at a
// time.
struct Options {
  Programs programs{SYNTHDIV_PROGRAM, RAW_ECHO_PROGRAM, FIRST_SCREEN_PROGRAM};
  KeyEchoOptions echo;
  int escapes = 20;
  int start_ups = 40;
  int rounds = 5;
  bool frames = false;
};

// Held with <= against the median of the rounds' ratios, so 1.05 allows five percent over the
// floor.
constexpr double kEchoGoalRatio = 1.05;
// Leaves 10 ms on top of kEscapeWaitMs, which is 50. The goal texts in add_escape_rows spell out
// "60 ms" by hand, so a new value here must be copied there.
constexpr double kEscapeGoalMs = 60;
// A start within a fifth of the C program that draws the same screen: any
// nearer is a gain no person can feel.
constexpr double kStartUpGoalRatio = 1.20;
// 4096 kB, compared with a strict <, so a peak of exactly 4096 misses the goal. Its text in the
// table, "< 4 MiB", is also written out by hand.
constexpr long kPeakGoalKb = 4 * 1024;
constexpr double kWireGoalRatio = 1.05;

void usage(std::FILE* out) {
  std::fprintf(out,
               "usage: synthdiv_latency [--rounds N] [--keys N] [--escapes N] [--starts N] [--gap-us N]\n"
               "                        [--synthdiv PATH] [--floor PATH] [--screen-floor PATH] [--frames]\n"
               "  --rounds N   rounds of key echo and start-up, each beside its floor (default 5)\n"
               "  --keys N     typed keys timed in each program, each round (default 200)\n"
               "  --escapes N  Esc presses timed (default 20)\n"
               "  --starts N   starts of each program timed, each round (default 40)\n"
               "  --gap-us N   pause before each timed key, in microseconds (default 2000)\n"
               "  --frames     also list every update of the scripted session\n");
}

// Accepts a whole decimal number from low to high, both included. from_chars skips no blanks and
// takes no plus sign, and the check of stop against end refuses a tail, as in "20x". An empty text
// or one too large for int comes back as an error. A number out of range has already been stored
// in value when this returns false, so the caller must not use it then.
bool read_count(std::string_view text, int low, int high, int& value) {
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end && value >= low && value <= high;
}

// Stops at the first bad argument and returns false, with the earlier ones already stored in
// options; main then exits without using them. A flag given twice keeps its last value.
bool parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "--frames") {
      options.frames = true;
      continue;
    }
    // Past --frames each known flag needs a value. Without this check the next line would step to
    // argv[argc], a null pointer, and build a string_view from it.
    if (i + 1 >= argc) return false;
    const std::string_view value = argv[++i];
    int gap = 0;
    if (flag == "--keys") {
      if (!read_count(value, 1, 100000, options.echo.typed_keys)) return false;
    } else if (flag == "--escapes") {
      if (!read_count(value, 1, 10000, options.escapes)) return false;
    } else if (flag == "--rounds") {
      if (!read_count(value, 1, 1000, options.rounds)) return false;
    } else if (flag == "--starts") {
      if (!read_count(value, 1, 10000, options.start_ups)) return false;
    } else if (flag == "--gap-us") {
      // Unlike the counts, 0 is allowed here and means no pause before a key.
      if (!read_count(value, 0, 1000000, gap)) return false;
      options.echo.gap = std::chrono::microseconds(gap);
    } else if (flag == "--synthdiv") {
      options.programs.synthdiv = value;
    } else if (flag == "--floor") {
      options.programs.floor = value;
    } else if (flag == "--screen-floor") {
      options.programs.screen_floor = value;
    } else {
      return false;
    }
  }
  return true;
}

// A baseline of 0 gives 0 instead of a division by zero, which keeps infinities and NaN out of the
// medians and spreads.
double ratio(double value, double baseline) { return baseline > 0 ? value / baseline : 0; }

// Two decimals, or "-" where there is no baseline to divide by. Callers that already hold a ratio
// pass 1 as the baseline just to format it: ratio_text(1.05, 1) is "1.05".
std::string ratio_text(double value, double baseline) {
  if (baseline <= 0) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value / baseline);
  return text;
}

// One figure measured in every round beside its floor: the round's value
// and the floor's, and their ratio.
struct Rounds {
  // The three grow together in add, so one index is one round in all of them. A round whose
  // measurement threw adds nothing, so there may be fewer entries than rounds asked for.
  std::vector<double> synthdiv, floor, ratios;

  // The ratio is taken inside the round, so a slowdown that hits both programs alike cancels out:
  // 30 against 20 and 60 against 40 both give 1.50.
  void add(double value, double baseline) {
    synthdiv.push_back(value);
    floor.push_back(baseline);
    ratios.push_back(ratio(value, baseline));
  }
  // The median of the ratios, not the ratio of the medians, so the two figures in a row need not
  // divide to the ratio beside them. Values 10, 20, 30 against floors 10, 10, 30 have ratios 1, 2,
  // 1 and a median of 1, though their medians are 20 and 10.
  double median_ratio() const { return summarize(ratios).median; }
  // Needs at least one round: on an empty vector minmax_element returns end iterators, which must
  // not be dereferenced. main checks ratios before it builds a row.
  std::string spread() const {
    const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
    char text[32];
    std::snprintf(text, sizeof text, "%.2f-%.2f", *low, *high);
    return text;
  }
};

// A figure's row: the medians over the rounds, the median of the rounds'
// ratios and their spread.
FigureRow rounds_row(const std::string& measure, const Rounds& rounds, std::string (*text)(double),
                     const std::string& goal, double goal_ratio) {
  const double r = rounds.median_ratio();
  return {measure, text(summarize(rounds.synthdiv).median), text(summarize(rounds.floor).median), r, goal,
          r <= goal_ratio, rounds.spread()};
}

// These come from a single round, so they carry no goal and leave the spread at its default "-".
void add_echo_rows(const KeyEchoFigures& echo, std::vector<FigureRow>& rows) {
  rows.push_back({"key echo, p99 (last round)", microseconds_text(echo.synthdiv.typed_us.p99),
                  microseconds_text(echo.floor.typed_us.p99),
                  ratio(echo.synthdiv.typed_us.p99, echo.floor.typed_us.p99), "-", std::nullopt});
  rows.push_back({"Backspace echo, median (last round)", microseconds_text(echo.synthdiv.backspace_us.median),
                  microseconds_text(echo.floor.backspace_us.median),
                  ratio(echo.synthdiv.backspace_us.median, echo.floor.backspace_us.median), "-", std::nullopt});
}

// The baseline is the fixed wait, not a measured program, so the 60 ms goal corresponds to a ratio
// of 1.20. Median and maximum are held to the same limit, so one slow Esc is enough to miss the
// second.
void add_escape_rows(const EscapeFigures& escape, std::vector<FigureRow>& rows) {
  const std::string wait = milliseconds_text(kEscapeWaitMs) + " wait";
  rows.push_back({"Esc to erased line, median of " + std::to_string(escape.erase_ms.count),
                  milliseconds_text(escape.erase_ms.median), wait, ratio(escape.erase_ms.median, kEscapeWaitMs),
                  "<= 60 ms", escape.erase_ms.median <= kEscapeGoalMs});
  rows.push_back({"Esc to erased line, max", milliseconds_text(escape.erase_ms.max), wait,
                  ratio(escape.erase_ms.max, kEscapeWaitMs), "<= 60 ms", escape.erase_ms.max <= kEscapeGoalMs});
}

// Without a goal the row is only reported: "-" as its text and no verdict. With one, 210 bytes
// against an ideal of 200 give 1.05 and just meet a goal of 1.05.
void add_wire_row(const std::string& measure, std::size_t wire, int ideal, std::optional<double> goal,
                  std::vector<FigureRow>& rows) {
  const double r = ratio(static_cast<double>(wire), ideal);
  rows.push_back({measure, bytes_text(wire), bytes_text(static_cast<std::size_t>(ideal)) + " ideal", r,
                  goal ? "<= " + ratio_text(*goal, 1) + "x ideal" : "-",
                  goal ? std::optional<bool>(r <= *goal) : std::nullopt});
}

void add_wire_rows(const WireFigures& wire, std::vector<FigureRow>& rows, std::vector<std::string>& notes) {
  std::size_t total = 0;
  // Kept apart from the cell and move bytes because the session is compared with the ideal both
  // with and without it.
  int state = 0;
  ChangedCells ideal;
  for (const WireFrame& frame : wire.frames) {
    total += frame.wire_bytes;
    state += frame.state_bytes;
    ideal.cells += frame.ideal.cells;
    ideal.runs += frame.ideal.runs;
    ideal.glyph_bytes += frame.ideal.glyph_bytes;
    ideal.move_bytes += frame.ideal.move_bytes;
  }
  // Same bytes sent, two ideals. With 1030 sent, 950 for cells and moves and 50 for state, the
  // first row shows 1030/1000 = 1.03 and the second 1030/950 = 1.08. Just the first has a goal.
  add_wire_row("bytes on the wire, whole session", total, ideal.bytes() + state, kWireGoalRatio, rows);
  add_wire_row("  against cells and moves alone", total, ideal.bytes(), std::nullopt, rows);
  notes.push_back("whole session: " + std::to_string(ideal.cells) + " changed cells in " + std::to_string(ideal.runs) +
                  " runs; their glyphs alone are " + bytes_text(static_cast<std::size_t>(ideal.glyph_bytes)) +
                  "; the cursor's visibility and the first screen's reset " +
                  bytes_text(static_cast<std::size_t>(state)));
  // Relies on the session having at least one frame, and on division_frame and rebuild_frame being
  // valid indexes into frames; nothing here checks them.
  const WireFrame& first = wire.frames.front();
  add_wire_row("bytes on the wire, first screen", first.wire_bytes, first.ideal_bytes(), kWireGoalRatio, rows);
  const WireFrame& division = wire.frames[wire.division_frame];
  add_wire_row("bytes on the wire, one division", division.wire_bytes, division.ideal_bytes(), kWireGoalRatio, rows);
  const WireFrame& rebuild = wire.frames[wire.rebuild_frame];
  add_wire_row("bytes on the wire, rebuild after pause", rebuild.wire_bytes, rebuild.ideal_bytes(), kWireGoalRatio,
               rows);
}

// Enter and Space get names because a raw carriage return would send the cursor back to the start
// of the line and spoil the table, and a blank would not be seen.
std::string key_name(std::optional<char> key) {
  if (!key) return "(start)";
  if (*key == '\r') return "Enter";
  if (*key == ' ') return "Space";
  return std::string(1, *key);
}

void print_frames(const WireFigures& wire) {
  std::printf("\nupdates of the scripted session (ideal = glyph bytes of the changed cells + the cheapest move to each run and to the cursor + state):\n");
  std::printf("%-8s  %6s  %6s  %6s  %6s  %5s  %4s  %6s\n", "key", "wire", "ideal", "glyphs", "state", "cells", "runs",
              "ratio");
  for (const WireFrame& frame : wire.frames) {
    // An update whose ideal is 0 bytes shows "-" as its ratio. The strings behind the c_str()
    // calls are temporaries that live until the printf is done.
    std::printf("%-8s  %6zu  %6d  %6d  %6d  %5d  %4d  %6s\n", key_name(frame.key).c_str(), frame.wire_bytes,
                frame.ideal_bytes(), frame.ideal.glyph_bytes, frame.state_bytes, frame.ideal.cells, frame.ideal.runs,
                ratio_text(static_cast<double>(frame.wire_bytes), frame.ideal_bytes()).c_str());
  }
}

// Runs one measurement; a failure is reported and the others still run.
template <typename Measure>
bool attempt(const char* what, Measure&& measure) {
  // What measure did before it threw stays done: rows and notes already pushed are still printed.
  // Exceptions not derived from std::exception pass through.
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
  // Recognised only as the sole argument. parse has no such flag, so next to others it does not
  // bring up this help.
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    usage(stdout);
    return 0;
  }
  // Status 2 keeps a bad command line apart from 1, a measurement that failed.
  if (!parse(argc, argv, options)) {
    usage(stderr);
    return 2;
  }
  std::printf("synthdiv: %s\nfloors:   %s (raw-mode echo in C)\n          %s (the first screen in C)\n",
              options.programs.synthdiv.c_str(), options.programs.floor.c_str(),
              options.programs.screen_floor.c_str());
  // When stdout is a file or pipe it is buffered; flushing puts this heading ahead of any failure
  // message on stderr.
  std::fflush(stdout);

  std::vector<FigureRow> rows;
  std::vector<std::string> notes;
  // Declared out here because the key echo rounds set it and the wire session, run later, uses it
  // as the baseline for peak memory.
  std::optional<long> floor_peak_kb;
  std::optional<WireFigures> frames;
  bool all = true;

  // The figures with a floor of their own run in rounds, each beside its
  // floor, so that the machine's noise shows in the spread of their ratios.
  Rounds echo_rounds, start_rounds;
  // Holds the last round that succeeded: if measure_key_echo throws, the assignment never happens
  // and the earlier figures stay.
  std::optional<KeyEchoFigures> last_echo;
  bool same_first_screen = true;
  for (int round = 1; round <= options.rounds; ++round) {
    // The &= always runs its right side. With all = all && attempt(...), one failure would skip
    // every later measurement.
    all &= attempt("key echo", [&] {
      last_echo = measure_key_echo(options.programs, options.echo);
      echo_rounds.add(last_echo->synthdiv.typed_us.median, last_echo->floor.typed_us.median);
      floor_peak_kb = last_echo->floor_peak_kb;
    });
    all &= attempt("start-up", [&] {
      const StartUpFigures start = measure_start_up(options.programs, options.start_ups);
      start_rounds.add(start.synthdiv_ms.median, start.floor_ms.median);
      // Once false it stays false, so a mismatch in any measured round brings the note below.
      same_first_screen = same_first_screen && start.same_first_screen;
    });
    // The empty check is needed because back() on an empty vector is undefined, as when the first
    // round fails.
    std::printf("round %d of %d: key echo %s, start-up %s\n", round, options.rounds,
                echo_rounds.ratios.empty() ? "-" : ratio_text(echo_rounds.ratios.back(), 1).c_str(),
                start_rounds.ratios.empty() ? "-" : ratio_text(start_rounds.ratios.back(), 1).c_str());
    std::fflush(stdout);
  }
  if (!echo_rounds.ratios.empty()) {
    rows.push_back(rounds_row("key echo, median of " + std::to_string(options.echo.typed_keys) + " a round",
                              echo_rounds, microseconds_text, "<= " + ratio_text(kEchoGoalRatio, 1) + "x floor",
                              kEchoGoalRatio));
  }
  if (last_echo) {
    add_echo_rows(*last_echo, rows);
    char note[160];
    std::snprintf(note, sizeof note, "bytes per typed echo: synthdiv %.2f, floor %.2f",
                  last_echo->synthdiv.bytes_per_typed_echo, last_echo->floor.bytes_per_typed_echo);
    notes.emplace_back(note);
  }
  if (!start_rounds.ratios.empty()) {
    rows.push_back(rounds_row("start-up to first screen, median of " + std::to_string(options.start_ups) + " a round",
                              start_rounds, milliseconds_text, "<= " + ratio_text(kStartUpGoalRatio, 1) + "x floor",
                              kStartUpGoalRatio));
    if (!same_first_screen) notes.emplace_back("the start-up floor no longer writes synthdiv's first screen: update first_screen.c");
  }
  all &= attempt("Esc", [&] {
    // The --gap-us pause serves the Esc presses as well as the key echo.
    add_escape_rows(measure_escape_erase(options.programs.synthdiv, options.escapes, options.echo.gap), rows);
  });
  all &= attempt("wire session", [&] {
    const WireFigures wire = measure_wire_session(options.programs.synthdiv);
    add_wire_rows(wire, rows, notes);
    // With no peak reading the row is left out and the other wire figures stand.
    if (wire.peak_kb) {
      // The floor's own peak, read the same way after its keys, is the baseline.
      const auto peak = static_cast<double>(*wire.peak_kb);
      // The goal is an absolute size, so it is judged even when the floor's peak is unknown and
      // the baseline shows "-".
      rows.push_back({"peak memory (VmHWM) at session end", kilobytes_text(*wire.peak_kb),
                      floor_peak_kb ? kilobytes_text(*floor_peak_kb) : "-",
                      floor_peak_kb ? std::optional<double>(ratio(peak, static_cast<double>(*floor_peak_kb))) : std::nullopt,
                      "< 4 MiB", *wire.peak_kb < kPeakGoalKb});
    }
    notes.push_back("wait4 ru_maxrss of synthdiv: " + std::to_string(wire.max_rss_kb) +
                    " kB (may count this driver's own pages, shared with it until it started)");
    notes.push_back("scripted session exit status: " + std::to_string(wire.exit_status));
    // wire ends with this lambda, so the frames are copied out for print_frames, which runs after
    // the table.
    if (options.frames) frames = wire;
  });

  // Whatever could be measured is printed, even if another measurement failed and the status will
  // be 1.
  if (!rows.empty()) print_figures(rows, stdout);
  for (const std::string& note : notes) std::printf("  %s\n", note.c_str());
  if (frames) print_frames(*frames);
  return all ? 0 : 1;
}
