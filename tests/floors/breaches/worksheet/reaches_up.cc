// Planted: the worksheets are below the commands that print them.
#include "worksheet/worksheet.h"
#include "app/sheet_command.h"
#include "division/tableau.h"
