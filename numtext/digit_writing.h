#pragma once

#include <cstdint>

namespace synthdiv::numtext {

namespace digit_writing_detail {

inline constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Up to 8 digits of v < 10^8, two per step in 32-bit arithmetic.
[[gnu::always_inline]] inline void write_short(std::uint32_t v, int count, char* out) {
  int i = count;
  while (i >= 2) {
    const std::uint32_t pair = v % 100;
    v /= 100;
    out[--i] = kPairs[2 * pair + 1];
    out[--i] = kPairs[2 * pair];
  }
  if (i == 1) out[0] = static_cast<char>('0' + v % 10);
}

}  // namespace digit_writing_detail

// Writes the last `count` (≤ 20) decimal digits of v, leading zeros
// included, to out[0 .. count): write_fixed_digits(42, 4, out) gives "0042".
// The number paths are measured per value, so the digits are cut into
// 8-digit pieces whose short division chains run side by side.
[[gnu::always_inline]] inline void write_fixed_digits(std::uint64_t v, int count, char* out) {
  using digit_writing_detail::write_short;
  constexpr std::uint64_t k10To8 = 100'000'000;
  if (count > 16) {
    const std::uint64_t top = v / (k10To8 * k10To8);
    write_short(static_cast<std::uint32_t>(top % 10'000), count - 16, out);
    out += count - 16;
    v -= top * (k10To8 * k10To8);
    count = 16;
  }
  if (count > 8) {
    const std::uint64_t high = v / k10To8;
    write_short(static_cast<std::uint32_t>(high % k10To8), count - 8, out);
    write_short(static_cast<std::uint32_t>(v - high * k10To8), 8, out + count - 8);
    return;
  }
  write_short(static_cast<std::uint32_t>(v % k10To8), count, out);
}

// How many decimal digits v has without leading zeros (1 for 0).
inline int decimal_digit_count(std::uint64_t v) {
  int count = 1;
  for (std::uint64_t rest = v / 10; rest != 0; rest /= 10) ++count;
  return count;
}

// The decimal digits of v without leading zeros ("0" for 0); returns how many.
inline int write_decimal(std::uint64_t v, char* out) {
  const int count = decimal_digit_count(v);
  write_fixed_digits(v, count, out);
  return count;
}

}  // namespace synthdiv::numtext
