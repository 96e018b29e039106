#include "division/tableau.h"
#include "console/console.h"
#include "app/main_loop.h"
#include "tableau.h"
