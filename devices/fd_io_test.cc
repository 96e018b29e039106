#include "devices/fd_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace synthdiv::devices {
namespace {

// Every line, then what ended the reading.
std::vector<std::string> read_lines(LineReader& reader) {
  std::vector<std::string> lines;
  for (;;) {
    const LineReader::Read read = reader.next();
    if (read == LineReader::Read::kLine) {
      lines.emplace_back(reader.line());
      continue;
    }
    lines.push_back(read == LineReader::Read::kEnd       ? "<end>"
                    : read == LineReader::Read::kTooLong ? "<too long>"
                                                         : "<failed: " + std::string(reader.line()) + ">");
    return lines;
  }
}

// Lines of every length up to the longest a reader takes, over many of its
// reads, then one longer: whether they come from a file in whole reads or
// from a pipe a few bytes at a time, each line comes back whole.
TEST(LineReader, GivesEachLineWholeAndStopsAtOneTooLong) {
  constexpr std::size_t kLongest = 3000;
  std::string text;
  std::vector<std::string> expected;
  for (std::size_t length = 0; length <= kLongest; length += 7) {
    expected.push_back(std::string(length, static_cast<char>('a' + length % 26)) + "\r");
    text += expected.back() + "\n";
  }
  const std::string ending = "no line feed at the end";
  for (bool too_long : {false, true}) {
    std::string file = text + (too_long ? std::string(kLongest + 1, 'z') + "\nafter\n" : ending);
    std::vector<std::string> lines = expected;
    lines.push_back(too_long ? "<too long>" : ending);
    if (!too_long) lines.push_back("<end>");

    char path[] = "/tmp/line_reader_XXXXXX";
    const int fd = ::mkstemp(path);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, file.data(), file.size()), static_cast<ssize_t>(file.size()));
    ::close(fd);
    LineReader from_file(path, kLongest);
    EXPECT_EQ(read_lines(from_file), lines);
    ::unlink(path);

    int pipe_ends[2];
    ASSERT_EQ(::pipe(pipe_ends), 0);
    const int saved_stdin = ::dup(STDIN_FILENO);
    ::dup2(pipe_ends[0], STDIN_FILENO);
    ::close(pipe_ends[0]);
    std::thread writer([&] {
      for (std::size_t at = 0; at < file.size(); at += 13) {
        if (::write(pipe_ends[1], file.data() + at, std::min<std::size_t>(13, file.size() - at)) < 0) break;
      }
      ::close(pipe_ends[1]);
    });
    {
      LineReader from_pipe("-", kLongest);
      EXPECT_EQ(read_lines(from_pipe), lines);
    }
    // What is left unread fits in the pipe, so the writer has ended.
    writer.join();
    ::dup2(saved_stdin, STDIN_FILENO);
    ::close(saved_stdin);
  }

  LineReader missing("/nonexistent/p.txt", kLongest);
  EXPECT_EQ(read_lines(missing),
            std::vector<std::string>{"<failed: cannot open /nonexistent/p.txt: No such file or directory>"});
  LineReader folder("/", kLongest);
  EXPECT_EQ(read_lines(folder), std::vector<std::string>{"<failed: cannot read /: Is a directory>"});
}

}  // namespace
}  // namespace synthdiv::devices
