// Production code may not use a test double.
#include "tests/doubles/scripted_backend.h"
