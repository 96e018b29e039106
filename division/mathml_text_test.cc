#include "division/mathml_text.h"

#include <gtest/gtest.h>
