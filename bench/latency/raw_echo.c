/* The floor for key-to-echo latency: the least a raw-mode program can do
   with a key, which is to read it and write it straight back. It sets the
   same terminal modes as synthdiv, says "ready" once they are set (the floor
   for start-up), and draws Backspace (DEL) as back, blank, back. It ends when
   the terminal goes away. */
#include "floor_terminal.h"

int main(void) {
  struct termios found;
  if (enter_raw_mode(&found) != 0) return 1;

  static const char ready[] = "ready";
  int status = write_all(ready, sizeof ready - 1) == 0 ? 0 : 1;
  while (status == 0) {
    char in[256];
    char out[3 * sizeof in];
    size_t length = 0;
    ssize_t n = read(STDIN_FILENO, in, sizeof in);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break; /* end of file, or EIO once the terminal is gone */
    for (ssize_t i = 0; i < n; ++i) {
      if (in[i] == 0x7F) {
        out[length++] = '\b';
        out[length++] = ' ';
        out[length++] = '\b';
      } else {
        out[length++] = in[i];
      }
    }
    if (write_all(out, length) != 0) break;
  }
  tcsetattr(STDIN_FILENO, TCSANOW, &found);
  return status;
}
