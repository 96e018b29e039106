#include "numtext/power_of_ten.h"

#include <algorithm>

namespace synthdiv::numtext {
namespace {

// The reals nearest to 10^(8·2^i), i = 0..9, written as hexadecimal
// literals so that no compiler's decimal conversion is trusted.
constexpr std::array<Real, 10> kBinaryPowers = {
    0x0000000005F5E100p0L,      // 10^8
    0x002386F26FC10000p0L,      // 10^16
    0x9DC5ADA82B70B59Ep43L,     // 10^32
    0xC2781F49FFCFA6D5p149L,    // 10^64
    0x93BA47C980E98CE0p362L,    // 10^128
    0xAA7EEBFB9DF9DE8Ep787L,    // 10^256
    0xE319A0AEA60E91C7p1637L,   // 10^512
    0xC976758681750C17p3338L,   // 10^1024
    0x9E8B3B5DC53D5DE5p6740L,   // 10^2048
    0xC46052028A20979Bp13543L,  // 10^4096
};

constexpr int kLargestStep = 4096;
constexpr int kLargestFactor = 8191;  // every bit of a div 8 has a table entry

}  // namespace

Real large_power_of_ten_factor(int a) {
  Real p = kExactPowersOfTen[static_cast<unsigned>(a % 8)];
  unsigned bits = static_cast<unsigned>(a / 8);
  for (unsigned i = 0; bits != 0; ++i, bits >>= 1) {
    if (bits & 1u) p *= kBinaryPowers[i];
  }
  return p;
}

Real scale_by_large_power_of_ten(const Real& r, int n) {
  n = std::clamp(n, -(kLargestStep + kLargestFactor), kLargestStep + kLargestFactor);
  Real x = r;
  if (n > kLargestStep) {
    x *= kBinaryPowers.back();
    n -= kLargestStep;
  } else if (n < -kLargestStep) {
    x /= kBinaryPowers.back();
    n += kLargestStep;
  }
  if (x == 0) return x;  // a zero stays zero, even past the table
  if (n > 0) return x * power_of_ten_factor(n);
  return x / power_of_ten_factor(-n);
}

}  // namespace synthdiv::numtext
