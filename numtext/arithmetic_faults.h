#pragma once

#include "numtext/real.h"

namespace synthdiv::numtext {

// An arithmetic fault (division by zero, 0/0, overflow, invalid operation)
// makes the statement lose its result: the destination keeps its old value
// and the program goes on. The first fault of the run leaves a pending error
// code (11, 6 or 5) that only the fatal error report ever shows.
// Each function returns true when it stored the result.
bool assign_sum(Real& destination, const Real& a, const Real& b);
bool assign_product(Real& destination, const Real& a, const Real& b);
bool assign_quotient(Real& destination, const Real& dividend, const Real& divisor);

// The pending codes, by kind of fault.
inline constexpr int kDivisionByZeroCode = 11;  // also 0/0
inline constexpr int kOverflowCode = 6;         // also a whole number that does not fit
inline constexpr int kInvalidOperationCode = 5;

// Leaves `code` pending unless an earlier fault of this run already did.
void record_arithmetic_fault(int code);

// 0 while no fault has happened in this run.
int pending_error_code();
// A new run (each test, each fuzz input) starts without a pending code.
void reset_pending_error_code();

}  // namespace synthdiv::numtext
