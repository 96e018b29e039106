// Reads one case a line and prints what the number library makes of it, for
// the comparison against the exact reference:
//   "B <20 hex>"  a real's bits (sign and exponent, then the significand)
//                 -> canonical text, number field at widths 7 and 8
//   "T <hex>"     a typed text, its bytes in hex
//                 -> the reading's bits, then the same three texts
// Fields are separated by tabs; none of the texts holds a tab.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "numtext/canonical_text.h"
#include "numtext/number_field.h"
#include "numtext/number_reading.h"
#include "numtext/real.h"
#include "numtext/real_bits.h"

namespace {

using synthdiv::numtext::Real;

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool real_of_bits(const std::string& hex, Real& value) {
  if (hex.size() != 20) return false;
  std::uint64_t top = 0;
  std::uint64_t significand = 0;
  for (std::size_t i = 0; i < 20; ++i) {
    const int digit = hex_value(hex[i]);
    if (digit < 0) return false;
    std::uint64_t& part = i < 4 ? top : significand;
    part = part << 4 | static_cast<std::uint64_t>(digit);
  }
  unsigned char bytes[sizeof(Real)] = {};
  std::memcpy(bytes, &significand, 8);  // little-endian layout, checked in real_bits.h
  bytes[8] = static_cast<unsigned char>(top & 0xFF);
  bytes[9] = static_cast<unsigned char>(top >> 8);
  std::memcpy(&value, bytes, sizeof value);
  return true;
}

std::string bits_of_real(const Real& value) {
  unsigned char bytes[sizeof(Real)];
  std::memcpy(bytes, &value, sizeof value);
  std::uint64_t significand = 0;
  std::memcpy(&significand, bytes, 8);
  char out[21];
  std::snprintf(out, sizeof out, "%02X%02X%016llX", bytes[9], bytes[8],
                static_cast<unsigned long long>(significand));
  return out;
}

bool text_of_hex(const std::string& hex, std::string& text) {
  if (hex.size() % 2 != 0) return false;
  text.clear();
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = hex_value(hex[i]);
    const int low = hex_value(hex[i + 1]);
    if (high < 0 || low < 0) return false;
    text.push_back(static_cast<char>(high << 4 | low));
  }
  return true;
}

// The library stops the program on a value that is not finite; the
// reference never asks for one, so say so instead of stopping.
std::string texts_of(const Real& value) {
  if (!synthdiv::numtext::is_finite_real(value)) return "NOT-FINITE";
  return synthdiv::numtext::canonical_number_text(value) + '\t' +
         synthdiv::numtext::number_field_text(value, 7) + '\t' +
         synthdiv::numtext::number_field_text(value, 8);
}

}  // namespace

int main() {
  std::ios::sync_with_stdio(false);
  std::string line;
  while (std::getline(std::cin, line)) {
    const std::string argument = line.size() > 2 ? line.substr(2) : std::string();
    if (line.rfind("B ", 0) == 0) {
      Real value = 0;
      std::cout << (real_of_bits(argument, value) ? texts_of(value) : "BAD-INPUT") << '\n';
    } else if (line.rfind("T", 0) == 0) {
      std::string text;
      if (!text_of_hex(argument, text)) {
        std::cout << "BAD-INPUT\n";
        continue;
      }
      const Real value = synthdiv::numtext::number_reading(text);
      std::cout << bits_of_real(value) << '\t' << texts_of(value) << '\n';
    } else {
      std::cout << "BAD-INPUT\n";
    }
  }
  return 0;
}
