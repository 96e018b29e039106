/*
 * Reads the options that shape generated problems into generator settings, and writes such
 * settings back as options. Values go through strict digit-by-digit parsers that give nothing for
 * stray characters, numbers out of bounds or reversed ranges, and the reader turns that into a
 * message naming the option. The text written for a set of settings has to stay readable by the
 * same parsers, so a change to one side needs the other checked.
 */
#include "app/problem_options.h"

#include "division/quoted_text.h"

namespace synthdiv::app {
namespace {

// Roots and leading coefficients past this could never fit the screen's
// fields in a problem of degree 2 or more.
constexpr std::int64_t kWidestRange = 999;

// No sign is taken, unlike in whole_number, as the value is unsigned. Leading zeros count towards
// the 20 characters.
std::optional<std::uint64_t> seed_number(std::string_view text) {
  if (text.empty() || text.size() > 20) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Tested before multiplying, because unsigned overflow would wrap around unnoticed. After
    // 1844674407370955161 a 5 still passes and gives the largest value, while a 6 is refused.
    if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

struct Range {
  std::int64_t low;
  std::int64_t high;
};

// "A..B", or with `single_allowed` one number A for A..A.
std::optional<Range> range_of(std::string_view text, bool single_allowed) {
  // The text is split at the first "..", and each side must be a whole number by itself: "-5..5"
  // gives -5 and 5, while "..5" fails on its empty side and "1...3" on ".3".
  const std::size_t dots = text.find("..");
  if (dots == std::string_view::npos) {
    if (!single_allowed) return std::nullopt;
    const auto value = whole_number(text, -kWidestRange, kWidestRange);
    if (!value) return std::nullopt;
    return Range{*value, *value};
  }
  const auto low = whole_number(text.substr(0, dots), -kWidestRange, kWidestRange);
  const auto high = whole_number(text.substr(dots + 2), -kWidestRange, kWidestRange);
  // Equal ends are allowed, so "4..4" is a range of one number.
  if (!low || !high || *low > *high) return std::nullopt;
  return Range{*low, *high};
}

std::string range_text(std::int64_t low, std::int64_t high) {
  return low == high ? std::to_string(low) : std::to_string(low) + ".." + std::to_string(high);
}

}  // namespace

std::optional<std::int64_t> whole_number(std::string_view text, std::int64_t low, std::int64_t high) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Also catches a sign with nothing after it. Eighteen digits always fit in 64 signed bits, so
  // the loop and the negation below need no overflow check.
  if (text.empty() || text.size() > 18) return std::nullopt;
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (negative) value = -value;
  if (value < low || value > high) return std::nullopt;
  return value;
}

// Stops at the first bad value, with the options before it already stored in `settings`, so a
// caller that gets a message should not go on to use them. The loop overwrites as it goes: of two
// values for one option the later counts.
std::optional<std::string> read_problem_options(const CommandWords& read, worksheet::GeneratorSettings& settings,
                                                std::optional<std::uint64_t>& seed) {
  for (const auto& [name, value] : read.options) {
    const std::string bad = division::quoted(value) + " for " + std::string(name);
    if (name == "--seed") {
      seed = seed_number(value);
      if (!seed) return bad + " is not a whole number from 0 to 18446744073709551615";
    } else if (name == "--degree") {
      const auto degree = whole_number(value, 1, 7);
      if (!degree) return bad + " is not a degree from 1 to 7";
      settings.degree = static_cast<int>(*degree);
    } else if (name == "--roots") {
      const auto roots = whole_number(value, 1, 8);
      if (!roots) return bad + " is not a number of roots from 1 to 8";
      settings.roots = static_cast<int>(*roots);
    } else if (name == "--range") {
      const auto range = range_of(value, false);
      if (!range) return bad + " is not a range LOW..HIGH of whole numbers from -999 to 999, such as -5..5";
      settings.root_low = range->low;
      settings.root_high = range->high;
    } else if (name == "--leading") {
      const auto range = range_of(value, true);
      if (!range) return bad + " is not a whole number or a range LOW..HIGH from -999 to 999, such as 1..3";
      settings.leading_low = range->low;
      settings.leading_high = range->high;
    }
  }
  return std::nullopt;
}

// The seed is taken from the settings, whereas read_problem_options hands it back separately, so
// it must be put into the settings before this call. --range is written with both ends even when
// they are equal, because a single number is refused there; --leading may shorten 1..1 to 1.
std::string problem_options_text(const worksheet::GeneratorSettings& s) {
  return "--seed " + std::to_string(s.seed) + " --degree " + std::to_string(s.degree) + " --roots " +
         std::to_string(s.roots) + " --range " + std::to_string(s.root_low) + ".." + std::to_string(s.root_high) +
         " --leading " + range_text(s.leading_low, s.leading_high);
}

}  // namespace synthdiv::app
