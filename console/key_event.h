#pragma once

#include <cstdint>

namespace synthdiv::console {

// One key press as the console sees it. Enter is the character 13, Backspace
// 8, Esc 27; a key without a character code (function and cursor keys other
// than Left) is the character 0. Left is told apart because read line treats
// it as Backspace while read key reports it as 0.
enum class KeyKind : std::uint8_t { kCharacter, kLeft, kEndOfInput };

struct KeyEvent {
  KeyKind kind = KeyKind::kCharacter;
  std::uint8_t code = 0;

  friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

inline constexpr KeyEvent character_key(std::uint8_t code) { return {KeyKind::kCharacter, code}; }
inline constexpr KeyEvent left_key() { return {KeyKind::kLeft, 0}; }
inline constexpr KeyEvent end_of_input() { return {KeyKind::kEndOfInput, 0}; }

inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kEsc = 27;

}  // namespace synthdiv::console
