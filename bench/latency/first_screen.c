/* The floor for start-up: the least a program can do to show synthdiv's
   first screen, which is to set the same raw terminal modes and write that
   screen's bytes, as synthdiv sends them, in one write. It then reads until
   the terminal goes away and puts the modes back. */
#include "floor_terminal.h"

/* Colours reset, home, erase; the title; the two bars and the corner with
   its rule; the cursor at the first entry, shown. */
static const char first_screen[] =
    "\x1b[m\x1b[H\x1b[2J"
    "Synthetic Division"
    "\n\x1b[9G\xe2\x94\x82"
    "\n\b\xe2\x94\x82"
    "\n\b\xe2\x94\x94\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80"
    "\x1b[2;10H\x1b[?25h";

int main(void) {
  struct termios found;
  if (enter_raw_mode(&found) != 0) return 1;

  int status = write_all(first_screen, sizeof first_screen - 1) == 0 ? 0 : 1;
  while (status == 0) {
    char in[256];
    ssize_t n = read(STDIN_FILENO, in, sizeof in);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break; /* end of file, or EIO once the terminal is gone */
  }
  tcsetattr(STDIN_FILENO, TCSANOW, &found);
  return status;
}
