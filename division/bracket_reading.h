#pragma once

#include "division/plain_text.h"
#include "division/polynomial_reading.h"

namespace synthdiv::division {

// A polynomial written with brackets, the products form of read_polynomial,
// from its plain text.
PolynomialReading read_bracketed_polynomial(const PlainText& plain);

}  // namespace synthdiv::division
