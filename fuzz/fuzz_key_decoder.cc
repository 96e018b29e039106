// Arbitrary bytes through the key decoder, cut into random reads that arrive
// at random times, in both flavours. How the bytes are split must not matter:
// the keys are those of the same bytes fed whole, settled only where a wait
// timed out in silence after the escape timeout. No key comes without a byte to stand for it,
// and nothing is left pending after finish().
//
// Input: 4 bytes that choose the flavour (lowest bit) and the codeset (the
// next bit: UTF-8 or single bytes) and seed the chunking and timing, then the
// bytes to decode, so seeds stay readable.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devices/key_decoder.h"
#include "fuzz/fuzz_check.h"

namespace {

using synthdiv::devices::Codeset;
using synthdiv::devices::InputFlavour;
using synthdiv::devices::KeyDecoder;
using synthdiv::console::KeyEvent;
using synthdiv::console::KeyKind;

constexpr std::size_t kHeaderBytes = 4;

// splitmix64: tiny, and the same on every platform, so a crash input replays.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }
  std::uint64_t below(std::uint64_t n) { return next() % n; }

 private:
  std::uint64_t state_;
};

// A pause before the next read: mostly shorter than the escape timeout,
// sometimes right at its edge, sometimes far past it.
std::chrono::microseconds pause(Random& random) {
  using std::chrono::microseconds;
  const microseconds timeout = KeyDecoder::kEscapeTimeout;
  switch (random.below(8)) {
    case 0: return timeout;
    case 1: return timeout - microseconds(1);
    case 2: return timeout + microseconds(static_cast<long>(random.below(1'000'000)));
    default: return microseconds(static_cast<long>(random.below(5'000)));
  }
}

void drain(KeyDecoder& decoder, std::vector<KeyEvent>& keys) {
  while (std::optional<KeyEvent> key = decoder.next_key()) keys.push_back(*key);
}

std::size_t count_of(std::string_view bytes, std::string_view any_of) {
  std::size_t n = 0;
  for (const char c : bytes) n += any_of.find(c) != std::string_view::npos;
  return n;
}

std::size_t count_of(const std::vector<KeyEvent>& keys, KeyEvent wanted) {
  std::size_t n = 0;
  for (const KeyEvent& key : keys) n += key == wanted;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kHeaderBytes) return 0;
  std::uint32_t seed = 0;
  for (std::size_t i = 0; i < kHeaderBytes; ++i) seed = (seed << 8) | data[i];
  const InputFlavour flavour = (data[0] & 1u) != 0 ? InputFlavour::kHeadless : InputFlavour::kTerminal;
  const Codeset codeset = (data[0] & 2u) != 0 ? Codeset::kSingleByte : Codeset::kUtf8;
  const std::string_view bytes(reinterpret_cast<const char*>(data + kHeaderBytes), size - kHeaderBytes);
  Random random(seed);

  // The decoder under test gets random reads at random times; the reference
  // gets each run of bytes between timeouts whole, at one instant, and is
  // settled by finish() exactly where a timeout settles the other.
  KeyDecoder chunked(flavour, codeset);
  KeyDecoder whole(flavour, codeset);
  std::vector<KeyEvent> chunked_keys;
  std::vector<KeyEvent> whole_keys;
  std::string since_settled;
  const KeyDecoder::TimePoint start{std::chrono::hours(1)};
  KeyDecoder::TimePoint now = start;

  auto settle_reference_if_due = [&] {
    const std::optional<KeyDecoder::TimePoint> due = chunked.deadline();
    if (!due || now < *due) return;
    whole.feed(since_settled, start);
    whole.finish();
    since_settled.clear();
  };

  std::size_t pos = 0;
  while (pos < bytes.size()) {
    now += pause(random);
    if (random.below(4) == 0) {
      // The timer fires with no byte to read.
      settle_reference_if_due();
      chunked.advance_time(now);
      now += pause(random);
    }
    const std::size_t length = std::min<std::size_t>(1 + random.below(64), bytes.size() - pos);
    const std::string_view chunk = bytes.substr(pos, length);
    pos += length;

    // Bytes read late continue a pending sequence: only a silent wait (the
    // timer above) settles it.
    const std::size_t before = chunked_keys.size();
    chunked.feed(chunk, now);
    drain(chunked, chunked_keys);
    since_settled += chunk;
    // At most one key per byte, and one more for a sequence a pause settled.
    FUZZ_CHECK(chunked_keys.size() - before <= length + 1);
  }
  chunked.finish();
  drain(chunked, chunked_keys);
  whole.feed(since_settled, start);
  whole.finish();
  drain(whole, whole_keys);

  FUZZ_CHECK(!chunked.deadline().has_value() && !chunked.has_key());
  FUZZ_CHECK(chunked_keys == whole_keys);

  // Every key stands for bytes that were there: no more keys than bytes, and
  // no more of each editing key than the bytes that can make it.
  FUZZ_CHECK(chunked_keys.size() <= bytes.size());
  using synthdiv::console::character_key;
  using synthdiv::console::kBackspace;
  using synthdiv::console::kEnter;
  using synthdiv::console::kEsc;
  using synthdiv::console::left_key;
  FUZZ_CHECK(count_of(chunked_keys, character_key(kEsc)) <= count_of(bytes, "\x1b"));
  FUZZ_CHECK(count_of(chunked_keys, character_key(kBackspace)) <= count_of(bytes, "\x08\x7f"));
  FUZZ_CHECK(count_of(chunked_keys, character_key(kEnter)) <= count_of(bytes, "\r\nM"));
  FUZZ_CHECK(count_of(chunked_keys, left_key()) <= count_of(bytes, "D"));
  for (const KeyEvent& key : chunked_keys) FUZZ_CHECK(key.kind == KeyKind::kCharacter || key == left_key());
  return 0;
}
