#include "devices/key_decoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace synthdiv::devices {

// Readable failures: "left", "end", or the character code.
void PrintTo(const KeyEvent& key, std::ostream* os) {
  if (key.kind == KeyKind::kLeft) *os << "left";
  if (key.kind == KeyKind::kEndOfInput) *os << "end";
  if (key.kind == KeyKind::kCharacter) *os << "char " << int(key.code);
}

namespace {

using std::chrono::milliseconds;
using TimePoint = KeyDecoder::TimePoint;

const TimePoint kStart{};  // the fake clock's zero
constexpr KeyEvent kNoCode = character_key(0);

std::vector<KeyEvent> drain(KeyDecoder& decoder) {
  std::vector<KeyEvent> keys;
  while (std::optional<KeyEvent> key = decoder.next_key()) keys.push_back(*key);
  return keys;
}

// All bytes at once, at one moment; nothing may stay pending afterwards.
std::vector<KeyEvent> decode(std::string_view bytes, InputFlavour flavour = InputFlavour::kTerminal) {
  KeyDecoder decoder(flavour);
  decoder.feed(bytes, kStart);
  EXPECT_FALSE(decoder.deadline().has_value()) << "still pending after a complete input";
  return drain(decoder);
}

KeyEvent ch(std::uint8_t code) { return character_key(code); }

struct Case {
  const char* name;
  std::string bytes;
  std::vector<KeyEvent> keys;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class DecodesTerminalInput : public testing::TestWithParam<Case> {};

TEST_P(DecodesTerminalInput, ToTheseKeys) { EXPECT_EQ(decode(GetParam().bytes), GetParam().keys); }

INSTANTIATE_TEST_SUITE_P(
    Table, DecodesTerminalInput,
    testing::Values(
        // Plain bytes and the editing keys.
        Case{"letters", "a1-", {ch('a'), ch('1'), ch('-')}},
        Case{"enter_is_cr", "\r", {ch(kEnter)}},
        Case{"line_feed_is_ctrl_j", "\n", {ch(10)}},
        Case{"delete_is_backspace", "\x7f", {ch(kBackspace)}},
        Case{"ctrl_h_is_backspace", "\x08", {ch(kBackspace)}},
        Case{"control_keys_are_characters", std::string("\x03\x1a\x1c\x13\x11\x00", 6),
             {ch(3), ch(26), ch(28), ch(19), ch(17), ch(0)}},
        // Left in all its spellings.
        Case{"left_csi", "\x1b[D", {left_key()}},
        Case{"left_ss3", "\x1bOD", {left_key()}},
        Case{"ctrl_left", "\x1b[1;5D", {left_key()}},
        Case{"shift_left", "\x1b[1;2D", {left_key()}},
        Case{"ss3_left_with_modifier", "\x1bO5D", {left_key()}},
        // Every other key is one key without a character code.
        Case{"arrows", "\x1b[A\x1b[B\x1b[C\x1bOA", {kNoCode, kNoCode, kNoCode, kNoCode}},
        Case{"ctrl_right", "\x1b[1;5C", {kNoCode}},
        Case{"home_end", "\x1b[H\x1b[F\x1bOH\x1b[1~\x1b[4~", {kNoCode, kNoCode, kNoCode, kNoCode, kNoCode}},
        Case{"insert_delete_pages", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {kNoCode, kNoCode, kNoCode, kNoCode}},
        Case{"function_keys", "\x1bOP\x1bOS\x1b[15~\x1b[24~\x1b[24;5~\x1b[1;5P",
             {kNoCode, kNoCode, kNoCode, kNoCode, kNoCode, kNoCode}},
        Case{"linux_console_f1", "\x1b[[A", {kNoCode}},
        Case{"private_form_is_not_left", "\x1b[?1D\x1b[>D", {kNoCode, kNoCode}},
        Case{"keypad_enter", "\x1bOM", {ch(kEnter)}},
        // ESC that starts no sequence.
        Case{"alt_letter_is_esc_then_letter", "\x1bx", {ch(kEsc), ch('x')}},
        Case{"esc_then_left", "\x1b\x1b[D", {ch(kEsc), left_key()}},
        // A sequence cut short by a byte that cannot belong to it.
        Case{"csi_cut_by_enter", "\x1b[1\r", {kNoCode, ch(kEnter)}},
        Case{"csi_cut_by_esc", "\x1b[1\x1b[D", {kNoCode, left_key()}},
        Case{"ss3_cut_by_utf8", "\x1bO\xc3\xa9", {kNoCode, ch(0x82)}},
        // UTF-8 to code page 437.
        Case{"accented", "\xc3\xa9\xc3\x87", {ch(0x82), ch(0x80)}},
        Case{"box_drawing", "\xe2\x94\x82\xe2\x94\x80", {ch(0xB3), ch(0xC4)}},
        Case{"pictograph", "\xe2\x98\xba", {ch(0x01)}},
        Case{"no_such_glyph", "\xe2\x82\xac", {kNoCode}},
        Case{"four_byte_emoji", "\xf0\x9f\x98\x80", {kNoCode}},
        // A glyph whose byte is an editing code must not act as that key.
        Case{"glyphs_of_editing_codes", "\xe2\x99\xaa\xe2\x97\x98\xe2\x86\x90", {kNoCode, kNoCode, kNoCode}},
        // Malformed UTF-8: each broken piece is one key without a code.
        Case{"stray_continuation", "\x80\xbf", {kNoCode, kNoCode}},
        Case{"overlong_two_byte", "\xc0\xaf", {kNoCode, kNoCode}},
        Case{"overlong_three_byte", "\xe0\x80\x80", {kNoCode, kNoCode, kNoCode}},
        Case{"surrogate", "\xed\xa0\x80", {kNoCode, kNoCode, kNoCode}},
        Case{"beyond_unicode", "\xf4\x90\x80\x80", {kNoCode, kNoCode, kNoCode, kNoCode}},
        Case{"invalid_lead", "\xff\xf5", {kNoCode, kNoCode}},
        Case{"truncated_then_ascii", "\xe2\x94" "a", {kNoCode, ch('a')}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(KeyDecoder, HeadlessLineEndsAreOneEnterEach) {
  const std::vector<KeyEvent> two_enters = {ch(kEnter), ch(kEnter)};
  EXPECT_EQ(decode("\n\n", InputFlavour::kHeadless), two_enters);
  EXPECT_EQ(decode("\r\n\r\n", InputFlavour::kHeadless), two_enters);
  EXPECT_EQ(decode("\r\r", InputFlavour::kHeadless), two_enters);
  EXPECT_EQ(decode("1\r\n2\n", InputFlavour::kHeadless),
            (std::vector<KeyEvent>{ch('1'), ch(kEnter), ch('2'), ch(kEnter)}));

  // CR and LF arriving in separate reads are still one Enter.
  KeyDecoder decoder(InputFlavour::kHeadless);
  decoder.feed("\r", kStart);
  decoder.feed("\n", kStart + milliseconds(500));
  EXPECT_EQ(drain(decoder), std::vector<KeyEvent>{ch(kEnter)});
}

// A Latin-1 or ASCII terminal sends one byte a character: each byte from 0x80
// up is that character, also where UTF-8 would wait for more, and the keys
// below 0x80 keep their meaning.
TEST(KeyDecoder, SingleByteTerminalBytesAreThemselves) {
  KeyDecoder decoder(InputFlavour::kTerminal, Codeset::kSingleByte);
  decoder.feed("\xe9\xc3\xa9\x80\xff" "1\x7f\r\x1b[D\x1b[A", kStart);
  EXPECT_FALSE(decoder.deadline().has_value()) << "a lead byte waits for nothing";
  EXPECT_EQ(drain(decoder), (std::vector<KeyEvent>{ch(0xE9), ch(0xC3), ch(0xA9), ch(0x80), ch(0xFF), ch('1'),
                                                   ch(kBackspace), ch(kEnter), left_key(), kNoCode}));
  // A sequence cut short by a high byte: a key without a code, then the byte.
  decoder.feed("\x1b[1\xe9", kStart);
  EXPECT_EQ(drain(decoder), (std::vector<KeyEvent>{kNoCode, ch(0xE9)}));
}

TEST(KeyDecoder, LoneEscSettlesAtFiftyMilliseconds) {
  KeyDecoder decoder;
  decoder.feed("\x1b", kStart);
  ASSERT_EQ(decoder.deadline(), kStart + milliseconds(50));
  decoder.advance_time(kStart + milliseconds(49));
  EXPECT_FALSE(decoder.has_key());
  decoder.advance_time(kStart + milliseconds(50));
  EXPECT_EQ(drain(decoder), std::vector<KeyEvent>{ch(kEsc)});
  EXPECT_FALSE(decoder.deadline().has_value());
}

TEST(KeyDecoder, SequenceSplitAcrossReadsWithinTheDelay) {
  KeyDecoder decoder;
  decoder.feed("\x1b", kStart);
  decoder.feed("[", kStart + milliseconds(30));
  // The delay counts from the last byte, so a slow but steady sequence holds.
  decoder.advance_time(kStart + milliseconds(60));
  EXPECT_FALSE(decoder.has_key());
  decoder.feed("1;5D", kStart + milliseconds(70));
  EXPECT_EQ(drain(decoder), std::vector<KeyEvent>{left_key()});
}

// From a pipe nobody pauses: a lone Esc waits for the next byte or the end,
// however much time passes.
TEST(KeyDecoder, HeadlessInputIsNeverSettledByTheClock) {
  KeyDecoder decoder(InputFlavour::kHeadless);
  decoder.feed("\x1b", kStart);
  EXPECT_FALSE(decoder.deadline().has_value());
  EXPECT_FALSE(decoder.time_left(kStart).has_value());
  decoder.advance_time(kStart + milliseconds(500));
  EXPECT_FALSE(decoder.has_key());
  decoder.feed("[D", kStart + milliseconds(600));
  EXPECT_EQ(drain(decoder), std::vector<KeyEvent>{left_key()});
}

TEST(KeyDecoder, BytesAfterTheDelayAreKeysOfTheirOwn) {
  KeyDecoder decoder;
  decoder.feed("\x1b", kStart);
  decoder.advance_time(kStart + milliseconds(50));  // the wait timed out in silence
  decoder.feed("[D", kStart + milliseconds(80));
  EXPECT_EQ(drain(decoder), (std::vector<KeyEvent>{ch(kEsc), ch('['), ch('D')}));
}

TEST(KeyDecoder, BytesReadLateStillContinueTheirSequence) {
  // A busy program reads the rest of a pasted sequence long after its first
  // bytes; without a silent wait in between it is the same key.
  KeyDecoder decoder;
  decoder.feed("1\x1b[", kStart);
  decoder.feed("D2", kStart + milliseconds(200));
  EXPECT_EQ(drain(decoder), (std::vector<KeyEvent>{ch('1'), left_key(), ch('2')}));
}

TEST(KeyDecoder, TruncatedSequencesSettleWithoutLeaking) {
  for (std::string_view cut : {"\x1b[", "\x1b[1;", "\x1bO", "\x1b[[", "\xe2\x94", "\xf0"}) {
    KeyDecoder by_timeout;
    by_timeout.feed(cut, kStart);
    by_timeout.advance_time(kStart + milliseconds(50));
    EXPECT_EQ(drain(by_timeout), std::vector<KeyEvent>{kNoCode}) << testing::PrintToString(cut);

    KeyDecoder by_end;
    by_end.feed(cut, kStart);
    by_end.finish();
    EXPECT_EQ(drain(by_end), std::vector<KeyEvent>{kNoCode}) << testing::PrintToString(cut);
  }
  KeyDecoder esc_at_end;
  esc_at_end.feed("\x1b", kStart);
  esc_at_end.finish();
  EXPECT_EQ(drain(esc_at_end), std::vector<KeyEvent>{ch(kEsc)});
}

TEST(KeyDecoder, EveryCsiFormIsExactlyOneKey) {
  for (std::string params : {"", "1", "1;5", "200", "?25", "1;2;3;4"}) {
    for (int final = 0x40; final <= 0x7E; ++final) {
      if (final == '[') continue;  // opens the Linux console's form, tested above
      std::string bytes = "\x1b[" + params + static_cast<char>(final);
      std::vector<KeyEvent> keys = decode(bytes);
      ASSERT_EQ(keys.size(), 1u) << testing::PrintToString(bytes);
      bool left = final == 'D' && (params.empty() || params[0] != '?');
      EXPECT_EQ(keys[0], left ? left_key() : kNoCode) << testing::PrintToString(bytes);
    }
  }
}

TEST(KeyDecoder, EndlessParametersCostNoKeysAndNoMemory) {
  std::string bytes = "\x1b[" + std::string(100000, '1') + "D";
  EXPECT_EQ(decode(bytes), std::vector<KeyEvent>{left_key()});
}

TEST(KeyDecoder, RandomBytesNeverMakeMoreKeysThanBytes) {
  std::mt19937 random(12345);
  for (int round = 0; round < 2000; ++round) {
    std::string bytes(random() % 24, '\0');
    for (char& b : bytes) b = static_cast<char>(random() % 4 == 0 ? "\x1b[O;1D~\xe2\x94"[random() % 9] : random());
    KeyDecoder decoder(round % 2 ? InputFlavour::kHeadless : InputFlavour::kTerminal);
    decoder.feed(bytes, kStart);
    decoder.finish();
    EXPECT_FALSE(decoder.deadline().has_value());
    std::vector<KeyEvent> keys = drain(decoder);
    EXPECT_LE(keys.size(), bytes.size()) << testing::PrintToString(bytes);
    for (const KeyEvent& key : keys) EXPECT_NE(key.kind, KeyKind::kEndOfInput);
  }
}

}  // namespace
}  // namespace synthdiv::devices
