// The devices show the screen model and know nothing of the division.
#include "division/tableau.h"
