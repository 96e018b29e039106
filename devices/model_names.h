#pragma once

// The devices show the screen model and read keys for it, so its names are
// theirs too: brought into the devices' namespace here, once.
#include "console/backend.h"
#include "console/cp437.h"
#include "console/key_event.h"
#include "console/screen.h"

namespace synthdiv::devices {

using console::Backend;
using console::KeyEvent;
using console::KeyKind;
using console::Screen;
using console::Wait;

using console::character_key;
using console::end_of_input;
using console::left_key;

using console::kBackspace;
using console::kColumns;
using console::kEnter;
using console::kEsc;
using console::kRows;

namespace cp437 = console::cp437;

}  // namespace synthdiv::devices
