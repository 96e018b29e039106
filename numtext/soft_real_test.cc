#include "numtext/soft_real.h"

#include <gtest/gtest.h>

namespace synthdiv::numtext {
namespace {
TEST(SoftReal, Placeholder) {}
}
}
