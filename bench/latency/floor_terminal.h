#pragma once
/* What the floor programs share: synthdiv's own raw terminal modes, and a
   write of the whole buffer. Static, so each program stays one file when
   compiled. */
#include <errno.h>
#include <termios.h>
#include <unistd.h>

static int write_all(const char *bytes, size_t length) {
  while (length > 0) {
    ssize_t n = write(STDOUT_FILENO, bytes, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return -1;
    bytes += n;
    length -= (size_t)n;
  }
  return 0;
}

/* The modes synthdiv sets; `found` gets the ones to put back. */
static int enter_raw_mode(struct termios *found) {
  struct termios raw;
  if (tcgetattr(STDIN_FILENO, found) != 0) return -1;
  raw = *found;
  raw.c_iflag &= ~(tcflag_t)(BRKINT | ICRNL | INLCR | IGNCR | INPCK | ISTRIP | IXON | PARMRK);
  raw.c_oflag &= ~(tcflag_t)OPOST;
  raw.c_cflag |= CS8;
  raw.c_lflag &= ~(tcflag_t)(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  return tcsetattr(STDIN_FILENO, TCSANOW, &raw);
}
