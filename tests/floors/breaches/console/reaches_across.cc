#include <string>
#include "console/screen.h"
#include "../numtext/real.h"
#include <numtext/real.h>
