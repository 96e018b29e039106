// The main loop may not pick a device: only main does.
#include "devices/terminal_backend.h"
