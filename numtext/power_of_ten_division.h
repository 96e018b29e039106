#pragma once

#include <array>
#include <cstdint>

namespace synthdiv::numtext {

namespace division_detail {

__extension__ using Wide = unsigned __int128;

// x / 10^k = floor(x · m / 2^(60 + l)) for every x < 2^60, with
// l = ceil(log2 10^k) and m = floor(2^(60 + l) / 10^k) + 1: then
// 2^(60+l) < m · 10^k ≤ 2^(60+l) + 2^l, which is enough (Granlund and
// Montgomery, "Division by invariant integers using multiplication",
// theorem 4.2), and m < 2^61 fits a 64-bit word.
struct Reciprocal {
  std::uint64_t multiplier;
  int shift;
};

inline constexpr std::array<Reciprocal, 19> kReciprocals = [] {
  std::array<Reciprocal, 19> reciprocals{};
  std::uint64_t power = 1;
  for (Reciprocal& reciprocal : reciprocals) {
    int l = 0;
    while ((std::uint64_t{1} << l) < power) ++l;
    reciprocal.shift = 60 + l;
    reciprocal.multiplier = static_cast<std::uint64_t>((Wide{1} << reciprocal.shift) / power) + 1;
    power *= 10;
  }
  return reciprocals;
}();

}  // namespace division_detail

inline constexpr std::uint64_t kLargestQuickDividend = (std::uint64_t{1} << 60) - 1;

// x / 10^k for x < 2^60 and 0 ≤ k ≤ 18: one multiplication where a division
// instruction would take several times as long; the digit paths divide by
// a power of ten that changes from value to value.
inline std::uint64_t divide_by_power_of_ten(std::uint64_t x, int k) {
  const division_detail::Reciprocal& r = division_detail::kReciprocals[static_cast<unsigned>(k)];
  return static_cast<std::uint64_t>((division_detail::Wide{x} * r.multiplier) >> r.shift);
}

}  // namespace synthdiv::numtext
