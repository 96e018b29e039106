// The program main chooses the device: allowed.
#include "devices/terminal_backend.h"
