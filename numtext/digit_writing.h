#pragma once

#include <cstdint>

namespace synthdiv::numtext {

namespace digit_writing_detail {

inline constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The last `count` (≤ 8) digits of v, two at a time from the end.
inline void write_short(std::uint32_t v, int count, char* out) {
  int i = count;
  while (i >= 2) {
    const unsigned pair = v % 100;
    v /= 100;
    out[--i] = kPairs[2 * pair + 1];
    out[--i] = kPairs[2 * pair];
  }
  if (i == 1) out[0] = static_cast<char>('0' + v % 10);
}

}  // namespace digit_writing_detail

// Writes the last `count` (≤ 20) decimal digits of v, leading zeros
// included, to out[0 .. count): write_fixed_digits(42, 4, out) gives
// "0042". Eight digits at a time from the end, so that the digits within a
// group take 32-bit steps.
inline void write_fixed_digits(std::uint64_t v, int count, char* out) {
  for (; count > 8; count -= 8) {
    digit_writing_detail::write_short(static_cast<std::uint32_t>(v % 100'000'000), 8, out + count - 8);
    v /= 100'000'000;
  }
  digit_writing_detail::write_short(static_cast<std::uint32_t>(v % 100'000'000), count, out);
}

// Writes `count` zeros (none for a count below 1); returns the end.
inline char* write_zeros(char* out, std::int64_t count) {
  for (std::int64_t i = 0; i < count; ++i) *out++ = '0';
  return out;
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
