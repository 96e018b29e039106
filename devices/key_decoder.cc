#include "devices/key_decoder.h"

#include <algorithm>

#include "console/cp437.h"

namespace synthdiv::devices {
namespace {

constexpr std::uint8_t kEscByte = 0x1B;
constexpr std::uint8_t kDelete = 0x7F;
constexpr std::uint8_t kCarriageReturn = 0x0D;
constexpr std::uint8_t kLineFeed = 0x0A;

constexpr KeyEvent kNoCode = character_key(0);

bool is_parameter(std::uint8_t b) { return b >= 0x30 && b <= 0x3F; }
bool is_intermediate(std::uint8_t b) { return b >= 0x20 && b <= 0x2F; }
bool is_final(std::uint8_t b) { return b >= 0x40 && b <= 0x7E; }

// A glyph whose byte is one of read line's editing codes would act as
// Enter, Backspace or Esc when pasted (U+266A is 13, U+25D8 is 8, U+2190 is
// 27); it is taken as a key without a character code instead.
KeyEvent key_for_code_point(char32_t cp) {
  std::optional<std::uint8_t> byte = cp437::byte_for(cp);
  if (!byte || *byte == kEnter || *byte == kBackspace || *byte == kEsc) return kNoCode;
  return character_key(*byte);
}

}  // namespace

// Only advance_time settles a sequence by the clock. Bytes fed late may
// simply have waited in the kernel while the program was busy (a paste into
// a slow terminal), so their arrival time says nothing about a pause.
void KeyDecoder::feed(std::string_view bytes, TimePoint now) {
  for (char c : bytes) {
    last_byte_ = now;
    take(static_cast<std::uint8_t>(c));
  }
}

void KeyDecoder::advance_time(TimePoint now) {
  if (std::optional<TimePoint> due = deadline(); due && now >= *due) settle();
}

void KeyDecoder::finish() { settle(); }

std::optional<KeyDecoder::TimePoint> KeyDecoder::deadline() const {
  // Only a person pauses. From a pipe or a file a sequence is settled by the
  // byte after it or by the end of input, so the same bytes give the same
  // keys however they happen to be delivered.
  if (state_ == State::kGround || flavour_ == InputFlavour::kHeadless) return std::nullopt;
  return last_byte_ + kEscapeTimeout;
}

std::optional<std::chrono::milliseconds> KeyDecoder::time_left(TimePoint now) const {
  const std::optional<TimePoint> due = deadline();
  if (!due) return std::nullopt;
  return std::max(std::chrono::ceil<std::chrono::milliseconds>(*due - now), std::chrono::milliseconds(0));
}

std::optional<KeyEvent> KeyDecoder::next_key() {
  if (keys_.empty()) return std::nullopt;
  KeyEvent key = keys_.front();
  keys_.pop_front();
  return key;
}

void KeyDecoder::settle() {
  switch (state_) {
    case State::kGround:
      return;
    case State::kEscape:
      emit(character_key(kEsc));
      break;
    case State::kCsi:
    case State::kCsiBracket:
    case State::kSs3:
    case State::kUtf8:
      emit(kNoCode);
      break;
  }
  state_ = State::kGround;
}

void KeyDecoder::finish_sequence(KeyEvent key) {
  emit(key);
  state_ = State::kGround;
}

void KeyDecoder::take(std::uint8_t byte) {
  switch (state_) {
    case State::kGround:
      take_in_ground(byte);
      return;

    case State::kEscape:
      if (byte == '[') {
        state_ = State::kCsi;
        has_parameters_ = private_or_intermediate_ = false;
      } else if (byte == 'O') {
        state_ = State::kSs3;
      } else {
        // Not a sequence: the Esc key, then the byte on its own.
        emit(character_key(kEsc));
        state_ = State::kGround;
        take_in_ground(byte);
      }
      return;

    case State::kCsi:
      if (is_parameter(byte)) {
        // "<", "=", ">" and "?" open private forms (mouse, replies), never Left.
        if (byte >= 0x3C) private_or_intermediate_ = true;
        has_parameters_ = true;
      } else if (is_intermediate(byte)) {
        private_or_intermediate_ = true;
      } else if (is_final(byte)) {
        if (byte == '[' && !has_parameters_ && !private_or_intermediate_) {
          // The Linux console's F1 to F5: ESC [ [ A .. E.
          state_ = State::kCsiBracket;
        } else {
          finish_sequence(byte == 'D' && !private_or_intermediate_ ? left_key() : kNoCode);
        }
      } else {
        // A control or non-ASCII byte cannot be inside a sequence: the
        // sequence was cut short, and the byte stands for itself.
        finish_sequence(kNoCode);
        take_in_ground(byte);
      }
      return;

    case State::kCsiBracket:
      finish_sequence(kNoCode);
      if (!is_final(byte)) take_in_ground(byte);
      return;

    case State::kSs3:
      if (is_parameter(byte)) {
        // A modifier (ESC O 5 D): only the final decides the key.
      } else if (is_final(byte)) {
        // ESC O M is the keypad's Enter in application mode.
        KeyEvent key = kNoCode;
        if (byte == 'D') key = left_key();
        if (byte == 'M') key = character_key(kEnter);
        finish_sequence(key);
      } else {
        finish_sequence(kNoCode);
        take_in_ground(byte);
      }
      return;

    case State::kUtf8:
      take_utf8_continuation(byte);
      return;
  }
}

void KeyDecoder::take_in_ground(std::uint8_t byte) {
  if (byte < 0x80) {
    take_plain(byte);
    return;
  }
  after_cr_ = false;
  if (codeset_ == Codeset::kSingleByte) {
    emit(character_key(byte));
    return;
  }
  next_low_ = 0x80;
  next_high_ = 0xBF;
  if (byte >= 0xC2 && byte <= 0xDF) {
    code_point_ = byte & 0x1F;
    continuation_due_ = 1;
  } else if (byte >= 0xE0 && byte <= 0xEF) {
    code_point_ = byte & 0x0F;
    continuation_due_ = 2;
    if (byte == 0xE0) next_low_ = 0xA0;
    if (byte == 0xED) next_high_ = 0x9F;
  } else if (byte >= 0xF0 && byte <= 0xF4) {
    code_point_ = byte & 0x07;
    continuation_due_ = 3;
    if (byte == 0xF0) next_low_ = 0x90;
    if (byte == 0xF4) next_high_ = 0x8F;
  } else {
    // A stray continuation byte, C0, C1 or F5 to FF: never a character.
    emit(kNoCode);
    return;
  }
  state_ = State::kUtf8;
}

void KeyDecoder::take_utf8_continuation(std::uint8_t byte) {
  if (byte < next_low_ || byte > next_high_) {
    finish_sequence(kNoCode);
    take_in_ground(byte);
    return;
  }
  code_point_ = (code_point_ << 6) | (byte & 0x3F);
  next_low_ = 0x80;
  next_high_ = 0xBF;
  if (--continuation_due_ == 0) finish_sequence(key_for_code_point(code_point_));
}

void KeyDecoder::take_plain(std::uint8_t byte) {
  const bool after_cr = after_cr_;
  after_cr_ = false;
  switch (byte) {
    case kEscByte:
      state_ = State::kEscape;
      return;
    case kDelete:
      emit(character_key(kBackspace));
      return;
    case kCarriageReturn:
      after_cr_ = flavour_ == InputFlavour::kHeadless;
      emit(character_key(kEnter));
      return;
    case kLineFeed:
      if (flavour_ == InputFlavour::kHeadless) {
        if (!after_cr) emit(character_key(kEnter));
        return;
      }
      break;
    default:
      break;
  }
  emit(character_key(byte));
}

}  // namespace synthdiv::devices
