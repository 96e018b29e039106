// Exact numbers stand beside numtext and know nothing of it; Boost is a library.
#include <boost/multiprecision/cpp_int.hpp>
#include "numtext/real.h"
#include "exact/rational.h"
