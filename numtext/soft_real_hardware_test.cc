// The software real against the x87 unit, bit for bit, on operand pairs
// drawn to reach every class of result: zeros of both signs, subnormals,
// the ends of the normal range, ties, results that just overflow or just
// underflow, and values such as the program sees. Only where long double is
// the x87 format; elsewhere the known answers in soft_real_test.cc stand in.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "numtext/soft_real.h"
#include "numtext/x87_bytes.h"

namespace synthdiv::numtext {
namespace {

#if LDBL_MANT_DIG == 64

struct Bits {
  std::uint64_t significand;
  std::uint16_t sign_and_exponent;
  bool operator==(const Bits&) const = default;
};

Bits bits_of(long double x) {
  const RealBits b = x87_bits(x);
  return {b.significand, b.sign_and_exponent};
}
Bits bits_of(const SoftReal& x) { return {x.significand(), x.sign_and_exponent()}; }

long double hardware(const Bits& b) { return x87_value({b.significand, b.sign_and_exponent}); }
SoftReal software(const Bits& b) { return SoftReal::from_bits(b.significand, b.sign_and_exponent); }

std::string hex(const Bits& b) {
  char text[32];
  std::snprintf(text, sizeof text, "%04X%016llX", b.sign_and_exponent, static_cast<unsigned long long>(b.significand));
  return text;
}

// Draws operands. A field below 1 asks for a subnormal (or zero) whose
// value would have that field if the format went on below.
class Operands {
 public:
  explicit Operands(std::uint64_t seed) : engine_(seed) {}

  std::uint64_t bits() { return engine_(); }
  int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
  int between(int low, int high) { return low + below(high - low + 1); }

  // Significands with a random number of leading bits set at random and the
  // rest zero: short ones make exact and half-way results common. Sparse
  // ones (a few bits anywhere) put a lone bit far below a half-way point,
  // where only the sticky bit tells it from an exact half.
  std::uint64_t significand() {
    switch (below(16)) {
      case 0: return ~std::uint64_t{0};  // all ones: rounding carries
      case 1: case 2: {
        std::uint64_t s = SoftReal::kIntegerBit | (bits() & 3u);  // ...0001: a lone lowest bit
        if (below(2) == 0) s |= std::uint64_t{1} << below(64);
        return s;
      }
      default: break;
    }
    const int length = below(4) == 0 ? 64 : between(1, 64);
    std::uint64_t s = bits() | SoftReal::kIntegerBit;
    if (length < 64) s &= ~((std::uint64_t{1} << (64 - length)) - 1);
    return s;
  }

  Bits with_field(int field) {
    const std::uint16_t sign = below(2) == 0 ? 0 : 0x8000;
    if (field >= 0x7fff) field = 0x7ffe;
    std::uint64_t s = significand();
    if (field < 1) {
      const int shift = 1 - field;
      s = shift >= 64 ? 0 : s >> shift;
      field = 0;
    }
    if (s == 0) return {0, sign};
    return {s, static_cast<std::uint16_t>(sign | field)};
  }

  // One operand from the classes the test must reach.
  Bits any() {
    switch (below(10)) {
      case 0: return {0, static_cast<std::uint16_t>(below(2) == 0 ? 0 : 0x8000)};
      case 1: return with_field(between(-70, 0));      // subnormal
      case 2: return with_field(between(1, 3));        // smallest normals
      case 3: return with_field(between(0x7ffb, 0x7ffe));  // largest normals
      case 4: return program_value();
      case 5: case 6: return with_field(between(SoftReal::kBias - 70, SoftReal::kBias + 70));
      default: return with_field(between(0, 0x7ffe));
    }
  }

  // Small integers and short decimal fractions, as typed into the program,
  // computed by the hardware.
  Bits program_value() {
    long double x = static_cast<long double>(between(-99999, 99999));
    if (below(2) == 0) x /= static_cast<long double>(std::pow(10.0L, between(1, 6)));
    return bits_of(x);
  }

 private:
  std::mt19937_64 engine_;
};

enum class Operation { kSum, kDifference, kProduct, kQuotient };

// The second operand chosen against the first so that the result lands at
// one of the edges: just past the largest normal, around the smallest
// normal, in and below the subnormals; or lined up for cancellation.
Bits partner(Operands& draw, const Bits& a, Operation operation) {
  const int fa = a.sign_and_exponent & 0x7fff;
  const int ea = fa == 0 ? 1 : fa;
  if (draw.below(3) == 0 || fa == 0x7fff) return draw.any();
  if (operation == Operation::kSum || operation == Operation::kDifference) {
    return draw.with_field(ea + draw.between(-70, 70));
  }
  int target = 0;
  switch (draw.below(4)) {
    case 0: target = draw.between(0x7ffd, 0x8001); break;  // overflow edge
    case 1: target = draw.between(-2, 3); break;           // smallest normals
    case 2: target = draw.between(-68, -60); break;        // smallest subnormals
    default: target = draw.between(SoftReal::kBias - 40, SoftReal::kBias + 40); break;
  }
  // result field ≈ fa + fb − bias for a product, fa − fb + bias for a quotient
  const int fb = operation == Operation::kProduct ? target - ea + SoftReal::kBias : ea + SoftReal::kBias - target;
  if (fb < -70 || fb > 0x7ffe) return draw.any();
  return draw.with_field(fb);
}

// The same expression for both types: long double on the x87 unit, and
// the software real.
template <typename T>
T apply(Operation operation, const T& a, const T& b) {
  switch (operation) {
    case Operation::kSum: return a + b;
    case Operation::kDifference: return a - b;
    case Operation::kProduct: return a * b;
    case Operation::kQuotient: return a / b;
  }
  return 0;
}

long pairs_per_operation() {
  const char* text = std::getenv("SOFT_REAL_PAIRS");
  return text != nullptr ? std::atol(text) : 10'000'000;
}

// Runs `check(draw, seed)` on every core; it returns its mismatches as
// text, and the first few are reported.
template <typename Check>
void on_every_core(long pairs, Check check) {
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  std::mutex lock;
  std::vector<std::string> failures;
  long failure_count = 0;
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < cores; ++t) {
    threads.emplace_back([&, t] {
      Operands draw(0x5eed0000u + t);
      const long share = pairs / cores + (t < pairs % cores ? 1 : 0);
      for (long i = 0; i < share; ++i) {
        std::string failure = check(draw);
        if (failure.empty()) continue;
        const std::lock_guard<std::mutex> guard(lock);
        ++failure_count;
        if (failures.size() < 10) failures.push_back(std::move(failure));
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (const std::string& failure : failures) ADD_FAILURE() << failure;
  EXPECT_EQ(failure_count, 0) << "of " << pairs << " pairs";
}

std::string name_of(const ::testing::TestParamInfo<Operation>& info) {
  switch (info.param) {
    case Operation::kSum: return "Sum";
    case Operation::kDifference: return "Difference";
    case Operation::kProduct: return "Product";
    case Operation::kQuotient: return "Quotient";
  }
  return "";
}

class SoftRealAgainstHardware : public ::testing::TestWithParam<Operation> {};

TEST_P(SoftRealAgainstHardware, EveryPairGivesTheSameBits) {
  const Operation operation = GetParam();
  on_every_core(pairs_per_operation(), [operation](Operands& draw) -> std::string {
    const Bits a = draw.any();
    const Bits b = partner(draw, a, operation);
    const bool swap = draw.below(2) == 0;  // the edge partner on either side
    const Bits& left = swap ? b : a;
    const Bits& right = swap ? a : b;
    const Bits expected = bits_of(apply(operation, hardware(left), hardware(right)));
    const Bits got = bits_of(apply(operation, software(left), software(right)));
    if (got == expected) return {};
    return "operands " + hex(left) + " " + hex(right) + ": hardware " + hex(expected) + ", software " + hex(got);
  });
}

INSTANTIATE_TEST_SUITE_P(Operations, SoftRealAgainstHardware,
                         ::testing::Values(Operation::kSum, Operation::kDifference, Operation::kProduct,
                                           Operation::kQuotient),
                         name_of);

// Odd operands the random pairs seldom or never draw, through every
// operation in both orders: pseudo-denormals (exponent field 0 with the
// integer bit set), which the unit reads as normals, and NaNs that differ
// only in their sign.
TEST(SoftRealAgainstHardwareToo, OddOperands) {
  const Bits pairs[][2] = {
      {{0, 0x0000}, {0x8000000000000001u, 0x0000}},              // zero and a pseudo-denormal
      {{0, 0x8000}, {0x8000000000000001u, 0x8000}},
      {{0, 0x0000}, {0xC000000000000000u, 0x0000}},
      {{0xC000000000000000u, 0xFFFF}, {0xC000000000000000u, 0x7FFF}},  // equal NaNs, either sign
      {{0xC000000000000001u, 0xFFFF}, {0xC000000000000001u, 0x7FFF}},
      {{0xA000000000000000u, 0xFFFF}, {0xA000000000000000u, 0x7FFF}},  // signalling
  };
  for (const auto& [a, b] : pairs) {
    for (const Operation operation :
         {Operation::kSum, Operation::kDifference, Operation::kProduct, Operation::kQuotient}) {
      for (const bool swap : {false, true}) {
        const Bits& left = swap ? b : a;
        const Bits& right = swap ? a : b;
        EXPECT_EQ(hex(bits_of(apply(operation, software(left), software(right)))),
                  hex(bits_of(apply(operation, hardware(left), hardware(right)))))
            << name_of({operation, 0}) << " of " << hex(left) << " and " << hex(right);
      }
    }
  }
}

TEST(SoftRealAgainstHardwareToo, ComparisonsConversionsAndRounding) {
  on_every_core(pairs_per_operation(), [](Operands& draw) -> std::string {
    const Bits a = draw.any();
    // Itself, its negation (the two zeros among them) or a neighbour.
    const Bits negated{a.significand, static_cast<std::uint16_t>(a.sign_and_exponent ^ 0x8000)};
    const int pick = draw.below(4);
    const Bits b = pick == 0 ? a : pick == 1 ? negated : partner(draw, a, Operation::kSum);
    const long double x = hardware(a);
    const long double y = hardware(b);
    const SoftReal sx = software(a);
    const SoftReal sy = software(b);
    const bool same = (x == y) == (sx == sy) && (x < y) == (sx < sy) && (x <= y) == (sx <= sy) &&
                      (x > y) == (sx > sy) && (x >= y) == (sx >= sy) && (x != y) == (sx != sy);
    const auto whole = static_cast<std::int64_t>(draw.bits()) >> draw.below(64);
    const bool converts = bits_of(static_cast<long double>(whole)) == bits_of(SoftReal(whole));
    // Rounding to a whole number: magnitudes up to 2^63 at every scale
    // near the units, where the ties and the carries are.
    Bits c = draw.with_field(SoftReal::kBias + draw.between(-3, 62));
    c.sign_and_exponent &= 0x7fff;
    const auto nearest = static_cast<std::uint64_t>(std::nearbyint(hardware(c)));
    const bool rounds = nearest == software(c).nearest_whole_number();
    if (same && converts && rounds) return {};
    return "operands " + hex(a) + " " + hex(b) + ", integer " + std::to_string(whole) + ", rounded " + hex(c);
  });
}

#else

TEST(SoftRealAgainstHardware, NeedsTheX87Format) { GTEST_SKIP() << "long double is not the 80-bit format here"; }

#endif

}  // namespace
}  // namespace synthdiv::numtext
