#pragma once

#include <bit>
#include <cfloat>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "numtext/x87_bytes.h"

namespace synthdiv::numtext {

// The 80-bit extended real in software, for machines whose long double is
// another format. Bit for bit what the x87 unit computes at its default
// settings (64-bit precision, round to nearest):
//
//   bytes 0-7  the significand, its integer bit (63) stored, not implied
//   bytes 8-9  bit 15 the sign, bits 0-14 the exponent biased by 16383
//
//   exponent 1..32766  normal:    significand × 2^(exponent − 16383 − 63)
//   exponent 0         zero or subnormal: significand × 2^−16445
//   exponent 32767     infinity (significand 2^63) or NaN
//
// Every operation works out the exact result as a wide integer W times a
// power of two (a quotient's remainder folded into W's last bits, a sum's
// shifted-out bits kept as one "sticky" bit), then rounds once: to 64 bits,
// or to fewer where the result is subnormal, to nearest, ties to even. A
// result too large rounds to infinity; invalid operations (0/0, ∞ − ∞,
// 0 × ∞, ∞/∞, any operand in an encoding the hardware refuses) give the
// hardware's default NaN. The program never stores either: the fault checks
// look for them, as they do with the hardware type.
//
// Everything is constexpr, so tables of reals can be built at compile time.
class SoftReal {
  __extension__ using Wide = unsigned __int128;

 public:
  static constexpr int kBias = 16383;
  static constexpr std::uint16_t kLargestExponentField = 0x7fff;
  static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

  constexpr SoftReal() = default;

  // Exact for every integer type (64 bits fit the significand).
  template <std::integral T>
  constexpr SoftReal(T value) {  // NOLINT: converts implicitly, as a long double would
    const bool negative = value < 0;
    // Negated as unsigned, so that the least value of T has its magnitude too.
    const auto bits = static_cast<std::uint64_t>(value);
    *this = from_unsigned(negative, negative ? 0 - bits : bits);
  }

  // Rounded once to nearest where the source has more precision.
  template <std::floating_point T>
  constexpr SoftReal(T value) {  // NOLINT: converts implicitly, as a long double would
    *this = from_floating(value);
  }

  static constexpr SoftReal from_bits(std::uint64_t significand, std::uint16_t sign_and_exponent) {
    SoftReal x;
    x.significand_ = significand;
    x.sign_and_exponent_ = sign_and_exponent;
    return x;
  }

  constexpr std::uint64_t significand() const { return significand_; }
  constexpr std::uint16_t sign_and_exponent() const { return sign_and_exponent_; }

  // The nearest whole number, ties to even, of a finite 0 ≤ x < 2^64, as
  // the hardware rounds to an integer; worked out on the bits.
  constexpr std::uint64_t nearest_whole_number() const {
    const int places = kBias + 63 - (sign_and_exponent_ & kLargestExponentField);  // bits below the units
    if (places <= 0) return significand_;  // 2^63 ≤ x < 2^64: whole already
    if (places > 64) return 0;             // below one half
    const std::uint64_t whole = places == 64 ? 0 : significand_ >> places;
    const std::uint64_t rest = places == 64 ? significand_ : significand_ & ((std::uint64_t{1} << places) - 1);
    const std::uint64_t half = std::uint64_t{1} << (places - 1);
    return whole + ((rest > half || (rest == half && (whole & 1u) != 0)) ? 1u : 0u);
  }

  // Exact into a format with 64 or more significand bits and the range;
  // into double, the nearest double (but for its own subnormals).
  template <std::floating_point T>
  constexpr explicit operator T() const {
#if LDBL_MANT_DIG == 64
    if constexpr (std::is_same_v<T, long double>) {
      if (!std::is_constant_evaluated()) return x87_value({significand_, sign_and_exponent_});
    }
#endif
    const Unpacked u = unpack(*this);
    T magnitude = 0;
    switch (u.kind) {
      case Kind::kZero: break;
      case Kind::kInfinity: magnitude = std::numeric_limits<T>::infinity(); break;
      case Kind::kNaN: case Kind::kRefused: magnitude = std::numeric_limits<T>::quiet_NaN(); break;
      case Kind::kFinite: magnitude = scale_by_two(static_cast<T>(u.significand), u.exponent); break;
    }
    return u.negative ? -magnitude : magnitude;
  }

  constexpr SoftReal operator-() const { return from_bits(significand_, sign_and_exponent_ ^ 0x8000); }
  constexpr SoftReal operator+() const { return *this; }

  friend constexpr SoftReal operator+(const SoftReal& a, const SoftReal& b) { return add(a, b, false); }
  friend constexpr SoftReal operator-(const SoftReal& a, const SoftReal& b) { return add(a, b, true); }
  friend constexpr SoftReal operator*(const SoftReal& a, const SoftReal& b) { return multiply(a, b); }
  friend constexpr SoftReal operator/(const SoftReal& a, const SoftReal& b) { return divide(a, b); }
  constexpr SoftReal& operator+=(const SoftReal& b) { return *this = *this + b; }
  constexpr SoftReal& operator-=(const SoftReal& b) { return *this = *this - b; }
  constexpr SoftReal& operator*=(const SoftReal& b) { return *this = *this * b; }
  constexpr SoftReal& operator/=(const SoftReal& b) { return *this = *this / b; }

  // NaNs (and refused encodings) are unordered: every comparison but != is
  // false. The two zeros are equal.
  friend constexpr bool operator==(const SoftReal& a, const SoftReal& b) { return compare(a, b) == Order::kEqual; }
  friend constexpr bool operator<(const SoftReal& a, const SoftReal& b) { return compare(a, b) == Order::kLess; }
  friend constexpr bool operator>(const SoftReal& a, const SoftReal& b) { return compare(b, a) == Order::kLess; }
  friend constexpr bool operator<=(const SoftReal& a, const SoftReal& b) {
    const Order o = compare(a, b);
    return o == Order::kLess || o == Order::kEqual;
  }
  friend constexpr bool operator>=(const SoftReal& a, const SoftReal& b) { return b <= a; }

  static constexpr SoftReal default_nan() { return from_bits(0xC000000000000000u, 0xffff); }

 private:
  enum class Kind { kZero, kFinite, kInfinity, kNaN, kRefused };

  // A value taken apart: finite ones are significand × 2^exponent with the
  // integer bit set (subnormals normalised).
  struct Unpacked {
    Kind kind;
    bool negative;
    int exponent;
    std::uint64_t significand;
  };

  static constexpr Unpacked unpack(const SoftReal& x) {
    const bool negative = (x.sign_and_exponent_ & 0x8000) != 0;
    const int field = x.sign_and_exponent_ & kLargestExponentField;
    const std::uint64_t s = x.significand_;
    if (field == kLargestExponentField) {
      if (s == kIntegerBit) return {Kind::kInfinity, negative, 0, s};
      return {(s & kIntegerBit) != 0 ? Kind::kNaN : Kind::kRefused, negative, 0, s};
    }
    if (field == 0) {
      if (s == 0) return {Kind::kZero, negative, 0, 0};
      const int lead = std::countl_zero(s);  // the hardware reads exponent 0 as 1
      return {Kind::kFinite, negative, 1 - kBias - 63 - lead, s << lead};
    }
    // An "unnormal" (integer bit clear) is refused by the hardware.
    if ((s & kIntegerBit) == 0) return {Kind::kRefused, negative, 0, s};
    return {Kind::kFinite, negative, field - kBias - 63, s};
  }

  static constexpr SoftReal signed_zero(bool negative) { return from_bits(0, negative ? 0x8000 : 0); }
  static constexpr SoftReal signed_infinity(bool negative) {
    return from_bits(kIntegerBit, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | kLargestExponentField));
  }

  static constexpr SoftReal from_unsigned(bool negative, std::uint64_t magnitude) {
    if (magnitude == 0) return signed_zero(negative);
    const int lead = std::countl_zero(magnitude);
    const auto sign = static_cast<std::uint16_t>(static_cast<unsigned>(negative) << 15);
    return from_bits(magnitude << lead, static_cast<std::uint16_t>(sign | (kBias + 63 - lead)));
  }

  // The one rounding: w × 2^exponent (w ≠ 0, its last bit possibly standing
  // for "and a little more") to the nearest real, ties to even.
  static constexpr SoftReal round_and_pack(bool negative, int exponent, Wide w) {
    const int lead = w >> 64 != 0 ? std::countl_zero(static_cast<std::uint64_t>(w >> 64))
                                  : 64 + std::countl_zero(static_cast<std::uint64_t>(w));
    w <<= lead;
    exponent -= lead;
    const std::uint16_t sign = negative ? 0x8000 : 0;
    // w is now in [2^127, 2^128); its top 64 bits are the significand of
    // a normal result with this field:
    int field = exponent + 64 + kBias + 63;
    if (field >= 1) {
      std::uint64_t significand = static_cast<std::uint64_t>(w >> 64);
      const std::uint64_t rest = static_cast<std::uint64_t>(w);
      // Half the time up, half not: added, not branched on.
      const bool up = rest > kIntegerBit || (rest == kIntegerBit && (significand & 1u) != 0);
      significand += up ? 1u : 0u;
      if (significand == 0) [[unlikely]] {  // 1.11…1 rounded up to 10.00…0
        significand = kIntegerBit;
        ++field;
      }
      if (field >= kLargestExponentField) return signed_infinity(negative);
      return from_bits(significand, static_cast<std::uint16_t>(sign | field));
    }
    // Subnormal: the significand counts units of 2^-16445, so fewer bits
    // are kept and the rounding point moves up by 1 - field places.
    const int shift = 65 - field;  // at least 65
    if (shift > 128) return signed_zero(negative);  // below half the smallest subnormal
    const std::uint64_t kept = shift == 128 ? 0 : static_cast<std::uint64_t>(w >> shift);
    const Wide rest = shift == 128 ? w : w & ((Wide{1} << shift) - 1);
    const Wide half = Wide{1} << (shift - 1);
    std::uint64_t significand = kept;
    if (rest > half || (rest == half && (significand & 1u) != 0)) ++significand;
    // Rounding up to 2^63 reaches the smallest normal, stored with field 1.
    return from_bits(significand, static_cast<std::uint16_t>(sign | (significand >= kIntegerBit ? 1 : 0)));
  }

  // The result for NaN operands: the NaN (quieted), or of two the one with
  // the larger significand, the positive one of two equal significands; a
  // refused encoding or an invalid operation gives the default NaN.
  static constexpr SoftReal nan_result(const SoftReal& a, const Unpacked& ua, const SoftReal& b, const Unpacked& ub) {
    if (ua.kind == Kind::kRefused || ub.kind == Kind::kRefused) return default_nan();
    const SoftReal qa = from_bits(a.significand_ | (kIntegerBit >> 1), a.sign_and_exponent_);
    const SoftReal qb = from_bits(b.significand_ | (kIntegerBit >> 1), b.sign_and_exponent_);
    if (ua.kind != Kind::kNaN) return qb;
    if (ub.kind != Kind::kNaN) return qa;
    if ((b.significand_ << 1) == (a.significand_ << 1)) return ua.negative ? qb : qa;
    return (b.significand_ << 1) > (a.significand_ << 1) ? qb : qa;
  }

  static constexpr bool is_nan_kind(const Unpacked& u) { return u.kind == Kind::kNaN || u.kind == Kind::kRefused; }

  // Both operands normal, the everyday case: no special value to look for.
  static constexpr bool both_normal(const SoftReal& a, const SoftReal& b) {
    const auto normal = [](const SoftReal& x) {
      const unsigned field = x.sign_and_exponent_ & kLargestExponentField;
      return field - 1u < kLargestExponentField - 1u && (x.significand_ & kIntegerBit) != 0;
    };
    return normal(a) && normal(b);
  }

  static constexpr Unpacked unpack_normal(const SoftReal& x) {
    return {Kind::kFinite, (x.sign_and_exponent_ & 0x8000) != 0,
            (x.sign_and_exponent_ & kLargestExponentField) - kBias - 63, x.significand_};
  }

  static constexpr SoftReal add(const SoftReal& a, const SoftReal& b_in, bool subtract) {
    const SoftReal b = subtract ? -b_in : b_in;
    if (both_normal(a, b)) [[likely]] return add_finite(unpack_normal(a), unpack_normal(b));
    const Unpacked ua = unpack(a);
    const Unpacked ub = unpack(b);
    if (is_nan_kind(ua) || is_nan_kind(ub)) return nan_result(a, ua, b_in, ub);
    if (ua.kind == Kind::kInfinity || ub.kind == Kind::kInfinity) {
      if (ua.kind == Kind::kInfinity && ub.kind == Kind::kInfinity && ua.negative != ub.negative) return default_nan();
      return ua.kind == Kind::kInfinity ? a : b;
    }
    if (ua.kind == Kind::kZero && ub.kind == Kind::kZero) return signed_zero(ua.negative && ub.negative);
    // The other operand, encoded afresh: a pseudo-denormal (exponent field
    // 0, integer bit set) comes back as the normal it stands for.
    if (ua.kind == Kind::kZero) return round_and_pack(ub.negative, ub.exponent, ub.significand);
    if (ub.kind == Kind::kZero) return round_and_pack(ua.negative, ua.exponent, ua.significand);
    return add_finite(ua, ub);
  }

  // Nonzero finite operands.
  static constexpr SoftReal add_finite(Unpacked ua, Unpacked ub) {
    if (ua.exponent < ub.exponent || (ua.exponent == ub.exponent && ua.significand < ub.significand)) {
      const Unpacked t = ua;
      ua = ub;
      ub = t;
    }
    // The larger at bits 126..63, the smaller shifted under it; what falls
    // off the end only matters as "something", one sticky bit.
    const Wide larger = Wide{ua.significand} << 63;
    Wide smaller = Wide{ub.significand} << 63;
    const int distance = ua.exponent - ub.exponent;
    if (distance >= 128) {
      smaller = 1;
    } else if (distance > 0) {
      const bool lost = (smaller & ((Wide{1} << distance) - 1)) != 0;
      smaller = (smaller >> distance) | (lost ? 1u : 0u);
    }
    const Wide w = ua.negative == ub.negative ? larger + smaller : larger - smaller;
    if (w == 0) return signed_zero(false);  // x − x is +0 when rounding to nearest
    return round_and_pack(ua.negative, ua.exponent - 63, w);
  }

  static constexpr SoftReal multiply(const SoftReal& a, const SoftReal& b) {
    if (both_normal(a, b)) [[likely]] return multiply_finite(unpack_normal(a), unpack_normal(b));
    const Unpacked ua = unpack(a);
    const Unpacked ub = unpack(b);
    const bool negative = ua.negative != ub.negative;
    if (is_nan_kind(ua) || is_nan_kind(ub)) return nan_result(a, ua, b, ub);
    if (ua.kind == Kind::kInfinity || ub.kind == Kind::kInfinity) {
      if (ua.kind == Kind::kZero || ub.kind == Kind::kZero) return default_nan();
      return signed_infinity(negative);
    }
    if (ua.kind == Kind::kZero || ub.kind == Kind::kZero) return signed_zero(negative);
    return multiply_finite(ua, ub);
  }

  static constexpr SoftReal multiply_finite(const Unpacked& ua, const Unpacked& ub) {
    return round_and_pack(ua.negative != ub.negative, ua.exponent + ub.exponent, Wide{ua.significand} * ub.significand);
  }

  static constexpr SoftReal divide(const SoftReal& a, const SoftReal& b) {
    if (both_normal(a, b)) [[likely]] return divide_finite(unpack_normal(a), unpack_normal(b));
    const Unpacked ua = unpack(a);
    const Unpacked ub = unpack(b);
    const bool negative = ua.negative != ub.negative;
    if (is_nan_kind(ua) || is_nan_kind(ub)) return nan_result(a, ua, b, ub);
    if (ua.kind == Kind::kInfinity) return ub.kind == Kind::kInfinity ? default_nan() : signed_infinity(negative);
    if (ub.kind == Kind::kInfinity) return signed_zero(negative);
    if (ub.kind == Kind::kZero) return ua.kind == Kind::kZero ? default_nan() : signed_infinity(negative);
    if (ua.kind == Kind::kZero) return signed_zero(negative);
    return divide_finite(ua, ub);
  }

  static constexpr SoftReal divide_finite(const Unpacked& ua, const Unpacked& ub) {
    // 64 or 65 quotient bits: the 65th (the significands' own quotient, 0
    // or 1) first, so that what is left is a 128/64-bit division whose
    // quotient fits 64 bits.
    const std::uint64_t d = ub.significand;
    const bool top = ua.significand >= d;
    const Wide dividend = Wide{top ? ua.significand - d : ua.significand} << 64;
    const auto q = static_cast<std::uint64_t>(dividend / d);
    const auto rest = static_cast<std::uint64_t>(dividend - Wide{q} * d);
    return round_quotient(ua.negative != ub.negative, ua.exponent - ub.exponent, (Wide{top} << 64) | q, rest, d);
  }

  // The quotient (64 or 65 bits) of the significands, the first one moved up
  // by 64 bits, and its remainder below d: the remainder against half of d
  // gives two more bits, the half bit and a sticky bit.
  static constexpr SoftReal round_quotient(bool negative, int exponent, Wide quotient, std::uint64_t rest,
                                           std::uint64_t d) {
    const std::uint64_t other = d - rest;  // rest < d: twice rest against d, without a carry out
    const unsigned tail = rest == 0 ? 0u : rest < other ? 1u : rest == other ? 2u : 3u;
    return round_and_pack(negative, exponent - 66, (quotient << 2) | tail);
  }

  enum class Order { kLess, kEqual, kGreater, kUnordered };

  static constexpr Order compare(const SoftReal& a, const SoftReal& b) {
    const Unpacked ua = unpack(a);
    const Unpacked ub = unpack(b);
    if (is_nan_kind(ua) || is_nan_kind(ub)) return Order::kUnordered;
    if (ua.kind == Kind::kZero && ub.kind == Kind::kZero) return Order::kEqual;
    // Signed magnitudes: zero in the middle, infinity at either end.
    const auto rank = [](const Unpacked& u) {
      if (u.kind == Kind::kZero) return Wide{0};
      if (u.kind == Kind::kInfinity) return ~Wide{0};
      return (static_cast<Wide>(static_cast<std::uint32_t>(u.exponent + 0x10000)) << 64) | u.significand;
    };
    // Signs that differ decide, also when one side is a zero (both zeros
    // were equal above).
    if (ua.negative != ub.negative) return ua.negative ? Order::kLess : Order::kGreater;
    const Wide ra = rank(ua);
    const Wide rb = rank(ub);
    if (ra == rb) return Order::kEqual;
    return (ra < rb) != ua.negative ? Order::kLess : Order::kGreater;
  }

  template <std::floating_point T>
  static constexpr T scale_by_two(T x, int exponent) {
    for (; exponent >= 32; exponent -= 32) x *= T(0x1p32);
    for (; exponent <= -32; exponent += 32) x *= T(0x1p-32);
    for (; exponent > 0; --exponent) x *= 2;
    for (; exponent < 0; ++exponent) x /= 2;
    return x;
  }

  template <std::floating_point T>
  static constexpr SoftReal from_floating(T value) {
#if LDBL_MANT_DIG == 64
    if constexpr (std::is_same_v<T, long double>) {
      if (!std::is_constant_evaluated()) {
        const RealBits bits = x87_bits(value);
        return from_bits(bits.significand, bits.sign_and_exponent);
      }
    }
#endif
    // The sign of a zero or a NaN through double, whose bits a constant
    // expression may look at. The builtin, because not every standard
    // library that compiles this has std::bit_cast yet (emscripten's).
    const bool negative = (__builtin_bit_cast(std::uint64_t, static_cast<double>(value)) >> 63) != 0;
    if (value != value) return from_bits(0xC000000000000000u, negative ? 0xffff : 0x7fff);
    if (value == 0) return signed_zero(negative);
    T v = negative ? -value : value;
    if (v > std::numeric_limits<T>::max()) return signed_infinity(negative);
    // Bring v to [2^63, 2^64) by exact steps of powers of two.
    int exponent = 0;
    for (; v >= T(0x1p96); exponent += 32) v *= T(0x1p-32);
    for (; v >= T(0x1p64); ++exponent) v /= 2;
    for (; v < T(0x1p31); exponent -= 32) v *= T(0x1p32);
    for (; v < T(0x1p63); --exponent) v *= 2;
    const auto whole = static_cast<std::uint64_t>(v);
    const T fraction = v - static_cast<T>(whole);  // exact: v and whole are close
    const unsigned tail = fraction == 0 ? 0u : fraction < T(0.5) ? 1u : fraction == T(0.5) ? 2u : 3u;
    return round_and_pack(negative, exponent - 2, (Wide{whole} << 2) | tail);
  }

  std::uint64_t significand_ = 0;
  std::uint16_t sign_and_exponent_ = 0;
};

}  // namespace synthdiv::numtext

namespace std {

template <>
struct numeric_limits<synthdiv::numtext::SoftReal> {
  using R = synthdiv::numtext::SoftReal;

  static constexpr bool is_specialized = true;
  static constexpr bool is_signed = true;
  static constexpr bool is_integer = false;
  static constexpr bool is_exact = false;
  static constexpr bool has_infinity = true;
  static constexpr bool has_quiet_NaN = true;
  static constexpr bool has_signaling_NaN = true;
  static constexpr bool is_iec559 = true;
  static constexpr bool is_bounded = true;
  static constexpr bool is_modulo = false;
  static constexpr bool traps = false;
  static constexpr bool tinyness_before = true;
  static constexpr std::float_round_style round_style = std::round_to_nearest;
  static constexpr int radix = 2;
  static constexpr int digits = 64;
  static constexpr int digits10 = 18;
  static constexpr int max_digits10 = 21;
  static constexpr int min_exponent = -16381;
  static constexpr int min_exponent10 = -4931;
  static constexpr int max_exponent = 16384;
  static constexpr int max_exponent10 = 4932;

  static constexpr R min() noexcept { return R::from_bits(R::kIntegerBit, 1); }
  static constexpr R max() noexcept { return R::from_bits(~std::uint64_t{0}, 0x7ffe); }
  static constexpr R lowest() noexcept { return -max(); }
  static constexpr R epsilon() noexcept { return R::from_bits(R::kIntegerBit, R::kBias - 63); }
  static constexpr R round_error() noexcept { return R::from_bits(R::kIntegerBit, R::kBias - 1); }
  static constexpr R infinity() noexcept { return R::from_bits(R::kIntegerBit, 0x7fff); }
  static constexpr R quiet_NaN() noexcept { return R::from_bits(0xC000000000000000u, 0x7fff); }
  static constexpr R signaling_NaN() noexcept { return R::from_bits(0xA000000000000000u, 0x7fff); }
  static constexpr R denorm_min() noexcept { return R::from_bits(1, 0); }
};

}  // namespace std
