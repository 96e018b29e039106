/*
 * Checks a page's address and appends a problem to it as a fragment. page_address_error returns a
 * message, or an empty string when the address will do. practice_address and factor_address don't
 * repeat that check: they copy the page as it stands and encode only the problem, so the check has
 * to come first.
 */
#include "worksheet/practice_links.h"

#include <algorithm>

#include "division/quoted_text.h"

namespace synthdiv::worksheet {
namespace {

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The scheme, in any case, and the "//" of an address with a host part
// (empty for a file).
bool has_scheme(std::string_view address, std::string_view scheme) {
  // The min keeps substr from throwing on an address shorter than the scheme. Passing this test
  // also proves the address longer than the scheme, which address[i] below relies on.
  if (address.substr(std::min(scheme.size(), address.size())).substr(0, 3) != "://") return false;
  for (std::size_t i = 0; i < scheme.size(); ++i) {
    if (lower(address[i]) != scheme[i]) return false;
  }
  return true;
}

}  // namespace

std::string page_address_error(std::string_view address) {
  const std::string shown = division::quoted(address, '\'');
  for (char c : address) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte >= 0x7F) return shown + " is not an address: it holds a blank or a character outside ASCII";
  }
  const bool known = has_scheme(address, "http") || has_scheme(address, "https") || has_scheme(address, "file");
  if (!known) return shown + " is not an http://, https:// or file:// address";
  if (address.find('#') != std::string_view::npos) return shown + " has a \"#\" of its own: give the page's address without it";
  return "";
}

std::string fragment_encoded(std::string_view text) {
  static constexpr std::string_view kKept = "-._~+(),/";
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : text) {
    // A ':' is not kept, so the one practice_address puts in is the fragment's only bare colon.
    if (is_letter(c) || is_digit(c) || kKept.find(c) != std::string_view::npos) {
      out += c;
      continue;
    }
    // Unsigned, since a negative char would shift to a negative index: 0xC3 gives "%C3".
    const auto byte = static_cast<unsigned char>(c);
    out += '%';
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
  }
  return out;
}

std::string practice_address(std::string_view page, std::string_view polynomial, std::string_view divisor) {
  return std::string(page) + "#practice=" + fragment_encoded(polynomial) + ":" + fragment_encoded(divisor);
}

std::string factor_address(std::string_view page, std::string_view polynomial) {
  return std::string(page) + "#factor=" + fragment_encoded(polynomial);
}

}  // namespace synthdiv::worksheet
