// Properties of the number texts over many random 80-bit values: raw bit
// patterns over the whole range (denormals included) and values of everyday
// size, where the plain layouts and the number field matter.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "numtext/canonical_text.h"
#include "numtext/format_mask.h"
#include "numtext/number_field.h"
#include "numtext/number_reading.h"
#include "tests/doubles/real_bits_for_tests.h"

namespace synthdiv::numtext {
namespace {

constexpr int kValuesPerProperty = 200'000;

// A proper finite real from random bits: the leading significand bit is set
// exactly when the exponent field is, as arithmetic leaves it.
Real real_from_random_bits(std::uint64_t significand, std::uint16_t biased_exponent, bool negative) {
  if (biased_exponent == 0) {
    significand &= ~(std::uint64_t{1} << 63);
  } else {
    significand |= std::uint64_t{1} << 63;
  }
  return real_from_bits(significand, static_cast<std::uint16_t>(biased_exponent | (negative ? 0x8000 : 0)));
}

class RandomReals {
 public:
  // Exponent fields drawn from [lowest, highest]; one value in 20 is a
  // denormal (or zero) when `with_denormals`.
  RandomReals(int lowest, int highest, bool with_denormals)
      : exponent_(lowest, highest), with_denormals_(with_denormals) {}

  Real next() {
    const std::uint64_t bits = engine_();
    const bool denormal = with_denormals_ && bits % 20 == 0;
    const auto exponent = static_cast<std::uint16_t>(denormal ? 0 : exponent_(engine_));
    return real_from_random_bits(engine_(), exponent, (bits >> 32) & 1u);
  }

 private:
  std::mt19937_64 engine_{20261222};
  std::uniform_int_distribution<int> exponent_;
  bool with_denormals_;
};

int significant_digits(const std::string& text) {
  int digits = 0;
  for (const char c : text.substr(0, text.find('E'))) digits += c >= '0' && c <= '9';
  return digits;
}

// The field's text when the canonical text t fits: t right-aligned, with a
// "0" before a leading point when there is a column for it.
std::string expected_field(const std::string& t, std::size_t width) {
  std::string shown = t;
  const std::size_t point = shown[0] == '-' ? 1 : 0;
  if (shown.size() < width && shown[point] == '.') shown.insert(point, "0");
  return std::string(width - shown.size(), ' ') + shown;
}

TEST(NumberTextProperty, CanonicalTextIsShortWithAtMost15SignificantDigits) {
  RandomReals reals(1, 0x7ffe, true);
  for (int i = 0; i < kValuesPerProperty; ++i) {
    const Real x = reals.next();
    const std::string t = canonical_number_text(x);
    ASSERT_GE(t.size(), 1u) << t;
    ASSERT_LE(t.size(), kLongestCanonicalText) << t;
    ASSERT_GE(significant_digits(t), 1) << t;
    ASSERT_LE(significant_digits(t), 15) << t;
  }
}

TEST(NumberTextProperty, ReadingTheCanonicalTextBackGivesTheSameText) {
  // From 10^-4914 up to just below the magnitude whose text rounds to
  // 1E+4932 (that text reads as 2^127).
  const Real lowest = 1e-4914L;
  const Real highest = 9.99999999999999e4931L;
  for (RandomReals reals : {RandomReals(1, 0x7ffe, false), RandomReals(16383 - 64, 16383 + 64, false)}) {
    int checked = 0;
    for (int i = 0; i < kValuesPerProperty; ++i) {
      const Real x = reals.next();
      if (!(absolute_value(x) >= lowest && absolute_value(x) <= highest)) continue;
      const std::string t = canonical_number_text(x);
      ASSERT_EQ(canonical_number_text(number_reading(t)), t);
      ++checked;
    }
    EXPECT_GT(checked, kValuesPerProperty / 2);
  }
}

// Values of everyday size: random significands, and short decimals such as
// -12.5 or .0625 whose texts leave the field columns to spare.
Real everyday_value(RandomReals& reals, std::mt19937_64& engine, int i) {
  if (i % 2 == 0) return reals.next();
  const auto whole = static_cast<long long>(engine() % 2'000'001) - 1'000'000;
  return static_cast<Real>(whole) / static_cast<Real>(std::pow(10.0L, static_cast<int>(engine() % 8)));
}

TEST(NumberTextProperty, NumberFieldShowsAFittingCanonicalTextExactly) {
  RandomReals reals(16383 - 60, 16383 + 52, true);
  std::mt19937_64 engine(7);
  int checked = 0;
  for (int i = 0; i < kValuesPerProperty; ++i) {
    const Real x = everyday_value(reals, engine, i);
    const std::string t = canonical_number_text(x);
    if (t.find('E') != std::string::npos) continue;
    for (std::size_t width = t.size(); width <= t.size() + 3; ++width) {
      ASSERT_EQ(number_field_text(x, static_cast<int>(width)), expected_field(t, width)) << t << " width " << width;
    }
    ++checked;
  }
  EXPECT_GT(checked, kValuesPerProperty / 2);
}

// The number field derives its mask from where the canonical text puts its
// point and exponent; build it the long way, with the text operations, and
// compare.
std::string field_the_long_way(const Real& x, int width) {
  std::string t = canonical_number_text(x).substr(0, static_cast<std::size_t>(width));
  t.insert(0, static_cast<std::size_t>(width) - t.size(), '#');
  for (char& c : t) if (std::string_view("-1234567890").find(c) != std::string_view::npos) c = '#';
  return format_with_mask(t, x);
}

TEST(NumberTextProperty, NumberFieldMatchesItsDefinition) {
  RandomReals everyday(16383 - 70, 16383 + 70, true);
  RandomReals anywhere(1, 0x7ffe, true);
  for (int i = 0; i < kValuesPerProperty / 10; ++i) {
    const Real x = i % 2 == 0 ? everyday.next() : anywhere.next();
    for (int width = 1; width <= 24; ++width) {
      if (width == 1 && canonical_number_text(x)[0] == '.') continue;  // the mask "." has no digit position
      ASSERT_EQ(number_field_text(x, width), field_the_long_way(x, width))
          << canonical_number_text(x) << " width " << width;
    }
  }
}

}  // namespace
}  // namespace synthdiv::numtext
