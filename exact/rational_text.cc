#include "exact/rational_text.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "exact/fatal_error.h"

namespace synthdiv::exact {
namespace {

// A denominator d = 2^twos * 5^fives * rest, rest free of 2 and 5.
struct TwosAndFives {
  std::size_t twos = 0;
  std::size_t fives = 0;
  BigInteger rest;
};

TwosAndFives twos_and_fives(BigInteger d) {
  TwosAndFives split;
  split.twos = boost::multiprecision::lsb(d);
  d >>= split.twos;
  // The fives come off 27 at a time while they can (5^27 is the largest
  // power of 5 in one 64-bit word), so that a denominator of thousands of
  // digits takes a few hundred divisions rather than thousands.
  const auto take = [&](const BigInteger& power, std::size_t count) {
    BigInteger quotient;
    BigInteger remainder;
    for (;;) {
      boost::multiprecision::divide_qr(d, power, quotient, remainder);
      if (remainder != 0) return;
      d.swap(quotient);
      split.fives += count;
    }
  };
  take(BigInteger(7450580596923828125ULL), 27);  // 5^27
  take(BigInteger(5), 1);
  split.rest = std::move(d);
  return split;
}

}  // namespace

std::string fraction_text(const Rational& value) {
  std::string text = value.numerator().str();
  if (!value.is_integer()) text += "/" + value.denominator().str();
  return text;
}

bool terminates(const Rational& value) { return value.is_integer() || twos_and_fives(value.denominator()).rest == 1; }

std::string decimal_text(const Rational& value) {
  if (value.is_integer()) return value.numerator().str();
  const TwosAndFives split = twos_and_fives(value.denominator());
  if (split.rest != 1) throw FatalError{kArgumentOutOfRangeCode, FailingPlace::kDecimalText};

  // n / (2^a 5^b) = n 2^(m-a) 5^(m-b) / 10^m: the digits, with m of them
  // after the point. In lowest terms n has no factor the denominator has,
  // so the last digit is not 0.
  const std::size_t places = std::max(split.twos, split.fives);
  BigInteger digits = boost::multiprecision::abs(value.numerator());
  digits <<= places - split.twos;
  digits *= boost::multiprecision::pow(BigInteger(5), static_cast<unsigned>(places - split.fives));
  std::string text = digits.str();
  if (text.size() <= places) text.insert(0, places - text.size() + 1, '0');
  text.insert(text.size() - places, 1, '.');
  if (value.sign() < 0) text.insert(0, 1, '-');
  return text;
}

}  // namespace synthdiv::exact
