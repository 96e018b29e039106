// Arbitrary bytes as typed text: the number reading and the fraction input
// never fail and never leave a value that is not finite.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "division/entry_fields.h"
#include "fuzz/fuzz_check.h"
#include "numtext/arithmetic_faults.h"
#include "numtext/canonical_text.h"
#include "numtext/number_reading.h"
#include "numtext/real_bits.h"

using synthdiv::numtext::Real;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  synthdiv::numtext::reset_pending_error_code();

  const Real reading = synthdiv::numtext::number_reading(text);
  FUZZ_CHECK(synthdiv::numtext::is_finite_real(reading));
  const std::string shown = synthdiv::numtext::canonical_number_text(reading);
  FUZZ_CHECK(!shown.empty() && shown.size() <= synthdiv::numtext::kLongestCanonicalText);
  // What the program shows, typed back in, shows the same.
  const Real magnitude = synthdiv::numtext::absolute_value(reading);
  if (magnitude >= 1e-4914L && magnitude <= 9.99999999999999e4931L) {
    FUZZ_CHECK(synthdiv::numtext::canonical_number_text(synthdiv::numtext::number_reading(shown)) == shown);
  }
  FUZZ_CHECK(synthdiv::numtext::pending_error_code() == 0);

  const Real value = synthdiv::division::value_of_number_text(text);
  FUZZ_CHECK(synthdiv::numtext::is_finite_real(value));
  // Without a "/" the fraction input is the plain reading.
  if (text.find('/') == std::string_view::npos) FUZZ_CHECK(value == reading);
  return 0;
}
