#include "division/latex_text.h"

#include <gtest/gtest.h>
