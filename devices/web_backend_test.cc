#include "devices/web_backend.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "tests/doubles/test_screen.h"

namespace synthdiv::devices {

using console::screen_with;
namespace {

// The emulator's side: bytes it will send, each typed while the backend
// waits, apart from the first `queued` ones, which are there already, as in
// a paste (nullopt is a silence that lets the wait's deadline pass); what it
// was shown; and a clock of its own that only a silence, or the test, moves.
struct FakePage : Page {
  std::deque<std::optional<std::string>> input;
  std::size_t queued = 0;
  std::vector<std::pair<std::string, Wait>> frames;
  std::vector<Clock::time_point> frame_times;
  std::vector<std::size_t> turns;  // how many frames stood at each turn given to the browser
  std::optional<std::string> last_frame;
  std::vector<std::optional<std::chrono::milliseconds>> timeouts;
  Clock::time_point time = Clock::time_point{} + std::chrono::hours(1);

  void show(std::string_view bytes, Wait wait) override {
    frames.emplace_back(std::string(bytes), wait);
    frame_times.push_back(time);
  }
  std::optional<std::string> next_input(std::optional<std::chrono::milliseconds> timeout) override {
    timeouts.push_back(timeout);
    if (input.empty()) {
      ADD_FAILURE() << "the backend waits for input the page never sends";
      return "\r";
    }
    std::optional<std::string> bytes = input.front();
    input.pop_front();
    if (queued > 0) --queued;
    if (!bytes && timeout) time += *timeout;
    return bytes;
  }
  bool input_waiting() override { return queued > 0; }
  void let_browser_run() override { turns.push_back(frames.size()); }
  Clock::time_point now() override { return time; }
  void end(std::string_view bytes) override { last_frame = std::string(bytes); }
};

TEST(WebBackend, TheEmulatorGetsTheFramesATerminalGets) {
  FakePage page;
  page.input = {"1", "2"};
  WebBackend backend(page);
  const Screen first = screen_with({{1, "Synthetic Division"}});
  const Screen second = screen_with({{1, "Synthetic Division"}, {2, "         \xb3"}});
  backend.wait_for_key(first, Wait::kLine);
  backend.wait_for_key(second, Wait::kKey);
  backend.close(second);

  FrameWriter terminal;
  ASSERT_EQ(page.frames.size(), 2u);
  EXPECT_EQ(page.frames[0].first, terminal.draw(first, true, kRows));
  EXPECT_EQ(page.frames[0].second, Wait::kLine);
  EXPECT_EQ(page.frames[1].first, terminal.draw(second, false, kRows));
  EXPECT_EQ(page.frames[1].second, Wait::kKey);
  // The page is not handed back to a shell: the end hides the cursor.
  EXPECT_EQ(page.last_frame, terminal.draw(second, false, kRows));

  EXPECT_EQ(backend.wait_for_key(second, Wait::kKey), end_of_input());
  backend.close(second);
  EXPECT_EQ(page.frames.size(), 2u);
}

TEST(WebBackend, TheEmulatorsBytesGoThroughTheKeyDecoder) {
  struct Case {
    const char* what;
    std::vector<std::optional<std::string>> input;
    std::vector<KeyEvent> keys;
  };
  const std::vector<Case> cases = {
      {"Enter and Backspace as a terminal sends them", {"\r", "\x7f", "\b"},
       {character_key(kEnter), character_key(kBackspace), character_key(kBackspace)}},
      {"Left in both cursor-key modes", {"\x1b[D", "\x1bOD"}, {left_key(), left_key()}},
      {"a pasted chunk is several keys", {"1/3\r"},
       {character_key('1'), character_key('/'), character_key('3'), character_key(kEnter)}},
      {"a sequence split over two data events", {"\x1b", "[D"}, {left_key()}},
      {"another cursor key has no character code", {"\x1b[A"}, {character_key(0)}},
      {"UTF-8 becomes the code page 437 byte", {"\xc3\xa9"}, {character_key(0x82)}},
      {"a lone Esc once the emulator stays silent", {"\x1b", std::nullopt, "["},
       {character_key(kEsc), character_key('[')}},
  };
  for (const Case& c : cases) {
    FakePage page;
    page.input.assign(c.input.begin(), c.input.end());
    WebBackend backend(page);
    std::vector<KeyEvent> keys;
    while (keys.size() < c.keys.size()) keys.push_back(backend.wait_for_key(Screen{}, Wait::kLine));
    EXPECT_EQ(keys, c.keys) << c.what;
    EXPECT_TRUE(page.input.empty()) << c.what;
  }
}

TEST(WebBackend, WaitsWithoutDeadlineUnlessASequenceIsOpen) {
  FakePage page;
  page.input = {"5", "\x1b", std::nullopt};
  // The silence settles the Esc: no further input is asked for.
  WebBackend backend(page);
  EXPECT_EQ(backend.wait_for_key(Screen{}, Wait::kLine), character_key('5'));
  EXPECT_EQ(backend.wait_for_key(Screen{}, Wait::kLine), character_key(kEsc));
  ASSERT_EQ(page.timeouts.size(), 3u);
  EXPECT_EQ(page.timeouts[0], std::nullopt);
  EXPECT_EQ(page.timeouts[1], std::nullopt);
  ASSERT_TRUE(page.timeouts[2].has_value());
  EXPECT_LE(*page.timeouts[2], KeyDecoder::kEscapeTimeout);
}

TEST(WebBackend, APasteIsDrawnAndGivesTheBrowserATurnAtLeastEveryInterval) {
  FakePage page;
  page.input = {std::string(200, '7'), std::string(100, '8'), "\r"};
  page.queued = 2;
  WebBackend backend(page);
  std::vector<Screen> screens;
  // Each key takes the program this long; the pacer reads the clock only
  // every so many keys while keys are waiting, so a frame may come that
  // many keys after the interval.
  const auto per_key = std::chrono::microseconds(500);
  const auto latest_gap = FramePacer::kInterval + FramePacer::kKeysPerClockRead * per_key;
  for (int i = 0; i < 300; ++i) {
    page.time += per_key;
    screens.push_back(screen_with({{1, std::to_string(i)}}));
    backend.wait_for_key(screens.back(), Wait::kLine);
  }
  // The input has run dry: this wait draws whatever the interval says.
  screens.push_back(screen_with({{1, "last"}}));
  backend.wait_for_key(screens.back(), Wait::kLine);

  ASSERT_GE(page.frames.size(), 3u);
  EXPECT_LT(page.frames.size(), 30u) << "a paste draws every key";
  for (std::size_t i = 1; i < page.frame_times.size(); ++i) {
    EXPECT_LE(page.frame_times[i] - page.frame_times[i - 1], latest_gap) << "frame " << i;
  }
  // Every frame drawn mid-paste is followed by a turn; the one drawn once
  // the input ran dry needs none.
  ASSERT_EQ(page.turns.size(), page.frames.size() - 1);
  for (std::size_t i = 0; i < page.turns.size(); ++i) EXPECT_EQ(page.turns[i], i + 1);
  // The screen the paste leaves is drawn.
  EXPECT_NE(page.frames.back().first.find("last"), std::string::npos);
}

}  // namespace
}  // namespace synthdiv::devices
