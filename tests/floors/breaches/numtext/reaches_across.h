#pragma once
#include "exact/rational.h"
