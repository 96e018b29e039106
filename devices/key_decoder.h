#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>

#include "devices/codeset.h"
#include "console/key_event.h"
#include "devices/model_names.h"

namespace synthdiv::devices {

// Where the bytes come from. A terminal in raw mode sends Enter as CR; a pipe
// or a file ends its lines with LF or CR LF, and each of those is one Enter.
enum class InputFlavour { kTerminal, kHeadless };

// Turns input bytes into key events. Pure: it never reads a clock or a file;
// the caller passes the time each chunk arrived and asks it to settle once a
// deadline has passed, so tests drive it with a fake clock.
//
// - Escape sequences (CSI "ESC [" and SS3 "ESC O", with any parameters and
//   modifiers) become Left for a final 'D' and a key without a character code
//   (0) otherwise; their bytes never come out as characters.
// - ESC followed by nothing for kEscapeTimeout is Esc; ESC followed by a byte
//   that starts no sequence is Esc and then that byte. Only terminal input
//   is settled by the clock: headless input never has a deadline.
// - A sequence or UTF-8 character cut short (by another byte, by the timeout
//   or by the end of input) is one key without a character code.
// - UTF-8 characters become their code page 437 byte, or 0 when the table has
//   no such glyph or the encoding is malformed.
// - From a single-byte terminal (Latin-1, ASCII) a byte from 0x80 up is one
//   key: the character of that byte.
class KeyDecoder {
 public:
  using Clock = std::chrono::steady_clock;
  using TimePoint = Clock::time_point;
  static constexpr std::chrono::milliseconds kEscapeTimeout{50};

  explicit KeyDecoder(InputFlavour flavour = InputFlavour::kTerminal, Codeset codeset = Codeset::kUtf8)
      : flavour_(flavour), codeset_(codeset) {}

  // Bytes that arrived at `now`.
  void feed(std::string_view bytes, TimePoint now);
  // Settles a pending sequence whose deadline is at or before `now`. Call it
  // after a wait that saw no byte: only silence ends a sequence.
  void advance_time(TimePoint now);
  // No byte will come any more: whatever is pending is settled at once.
  void finish();

  // When advance_time must be called if no byte arrives before then; never
  // for headless input.
  std::optional<TimePoint> deadline() const;
  // How long a wait for input may last from `now` before that call is due,
  // in whole milliseconds rounded up (0 once due); nullopt: no limit.
  std::optional<std::chrono::milliseconds> time_left(TimePoint now) const;

  bool has_key() const { return !keys_.empty(); }
  std::size_t keys_waiting() const { return keys_.size(); }
  // The oldest decoded key, if any.
  std::optional<KeyEvent> next_key();

 private:
  enum class State : std::uint8_t { kGround, kEscape, kCsi, kCsiBracket, kSs3, kUtf8 };

  void take(std::uint8_t byte);
  void take_in_ground(std::uint8_t byte);
  void take_plain(std::uint8_t byte);
  void take_utf8_continuation(std::uint8_t byte);
  void finish_sequence(KeyEvent key);
  void settle();
  void emit(KeyEvent key) { keys_.push_back(key); }

  InputFlavour flavour_;
  Codeset codeset_;
  State state_ = State::kGround;
  TimePoint last_byte_{};
  bool after_cr_ = false;  // headless: an LF right after CR is the same Enter

  // CSI: only what decides the key is kept, so an endless sequence costs no
  // memory. An SS3 sequence is decided by its final byte alone.
  bool has_parameters_ = false;
  bool private_or_intermediate_ = false;

  // UTF-8: the code point so far, continuation bytes still due, and the
  // range the next byte must lie in (narrower after E0, ED, F0, F4, which
  // is what rules out overlong forms, surrogates and values past U+10FFFF).
  char32_t code_point_ = 0;
  int continuation_due_ = 0;
  std::uint8_t next_low_ = 0x80;
  std::uint8_t next_high_ = 0xBF;

  std::deque<KeyEvent> keys_;
};

}  // namespace synthdiv::devices
