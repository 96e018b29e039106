#pragma once

#include "numtext/real.h"

namespace synthdiv::numtext {

// The pending codes, by kind of fault.
inline constexpr int kDivisionByZeroCode = 11;  // also 0/0
inline constexpr int kOverflowCode = 6;
inline constexpr int kInvalidOperationCode = 5;

// The run's record of arithmetic faults: the first fault leaves its code
// pending, later ones do not change it. Only the fatal error report ever
// shows it. The run owns one and hands it to whatever computes.
class ArithmeticFaults {
 public:
  void record(int code) {
    if (pending_code_ == 0) pending_code_ = code;
  }
  // 0 while no fault has happened.
  int pending_code() const { return pending_code_; }

 private:
  int pending_code_ = 0;
};

// An arithmetic fault (division by zero, 0/0, overflow, invalid operation)
// makes the statement lose its result: the destination keeps its old value,
// the fault goes on the record and the program goes on. Each function
// returns true when it stored the result.
bool assign_sum(ArithmeticFaults& faults, Real& destination, const Real& a, const Real& b);
bool assign_product(ArithmeticFaults& faults, Real& destination, const Real& a, const Real& b);
bool assign_quotient(ArithmeticFaults& faults, Real& destination, const Real& dividend, const Real& divisor);

}  // namespace synthdiv::numtext
