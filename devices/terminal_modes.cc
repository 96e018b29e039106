#include "devices/terminal_modes.h"

namespace synthdiv::devices {

termios raw_modes(termios t) {
  // Input: Enter arrives as CR (no ICRNL/INLCR/IGNCR); Ctrl-S and Ctrl-Q are
  // keys, not flow control (no IXON); no byte is stripped to 7 bits, and a
  // break is not turned into an interrupt.
  t.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INLCR | IGNCR | INPCK | ISTRIP | IXON | PARMRK);
  // Output: bytes go out as written; the frame writer never relies on LF
  // becoming CR LF.
  t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  t.c_cflag |= CS8;
  // Local: no echo (the screen model echoes), no line editing, and Ctrl-C,
  // Ctrl-Z, Ctrl-\ and Ctrl-V are plain characters (no ISIG, no IEXTEN).
  t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  // read() returns as soon as one byte is there, and waits for it otherwise.
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  return t;
}

}  // namespace synthdiv::devices
