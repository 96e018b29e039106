#include "devices/line_input.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

namespace synthdiv::devices {
namespace {

// Every line the input gives, written into a pipe by a thread of its own
// so that input larger than the pipe holds goes through too.
std::vector<std::string> lines_of(const std::string& input) {
  int fds[2];
  EXPECT_EQ(::pipe(fds), 0);
  std::thread writer([&] {
    for (std::size_t at = 0; at < input.size();) {
      const ssize_t n = ::write(fds[1], input.data() + at, input.size() - at);
      if (n <= 0) break;
      at += static_cast<std::size_t>(n);
    }
    ::close(fds[1]);
  });
  LineInput reader(fds[0]);
  std::vector<std::string> lines;
  while (auto line = reader.next_line()) lines.push_back(*line);
  EXPECT_FALSE(reader.next_line());  // and it stays ended
  EXPECT_EQ(reader.error(), 0);
  writer.join();
  ::close(fds[0]);
  return lines;
}

TEST(LineInput, LinesAsTyped) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(lines_of(""), Lines{});
  EXPECT_EQ(lines_of("1\n\n-4\r\nhint"), (Lines{"1", "", "-4\r", "hint"}));
  const std::string long_line(3 * LineInput::kLongestLine + 5, '7');
  EXPECT_EQ(lines_of(long_line + "\n2\n"), (Lines{long_line.substr(0, LineInput::kLongestLine), "2"}));
  EXPECT_EQ(lines_of(long_line), (Lines{long_line.substr(0, LineInput::kLongestLine)}));
}

}  // namespace
}  // namespace synthdiv::devices
