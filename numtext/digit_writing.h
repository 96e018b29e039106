#pragma once

#include <cstdint>

namespace synthdiv::numtext {

namespace digit_writing_detail {

inline constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

}  // namespace digit_writing_detail

// Writes the last `count` (≤ 20) decimal digits of v, leading zeros
// included, to out[0 .. count), two at a time: write_fixed_digits(42, 4, out)
// gives "0042".
inline void write_fixed_digits(std::uint64_t v, int count, char* out) {
  int i = count;
  while (i >= 2) {
    const auto pair = static_cast<unsigned>(v % 100);
    v /= 100;
    out[--i] = digit_writing_detail::kPairs[2 * pair + 1];
    out[--i] = digit_writing_detail::kPairs[2 * pair];
  }
  if (i == 1) out[0] = static_cast<char>('0' + v % 10);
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
