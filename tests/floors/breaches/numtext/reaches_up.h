#pragma once
#include "numtext/real.h"
#include "division/tableau.h"
