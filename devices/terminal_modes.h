#pragma once

#include <termios.h>

namespace synthdiv::devices {

// The modes the program needs from the terminal, made from the modes it was
// found in: every key arrives at once, unechoed and unchanged.
termios raw_modes(termios found);

}  // namespace synthdiv::devices
