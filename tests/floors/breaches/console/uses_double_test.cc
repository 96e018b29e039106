// A test may.
#include "tests/doubles/scripted_backend.h"
