#pragma once

#include <stdexcept>

#include "hydraulics/stop_reason.h"

namespace calc {

// Thrown by the checked operations at the first arithmetic fault, and where a
// calculation cannot be made at all (kind None); the
// Calculate command catches it, so no later step runs and nothing already
// written is undone.
class CalculationStop : public std::runtime_error {
 public:
  CalculationStop(StopReason step, FaultKind kind, FaultyOperand operand = {});
  StopReason step() const { return step_; }
  FaultKind kind() const { return kind_; }
  FaultyOperand operand() const { return operand_; }

 private:
  StopReason step_;
  FaultKind kind_;
  FaultyOperand operand_;
};

// The arithmetic of one step, each operation testing its operands and its
// result explicitly. The floating-point status flags are not used: the
// optimiser may move or drop the operations that would raise them.
class Checked {
 public:
  explicit constexpr Checked(StopReason step) : step_(step) {}

  // Each operation is told what the operand it tests stands for, and a fault
  // names it; a result out of range names Operand::Result.
  double Div(double numerator, double denominator, Operand denominator_is) const;
  double Sqrt(double radicand, Operand radicand_is) const;
  // A real power: a negative base is a fault, whatever the exponent.
  double Pow(double base, double exponent, Operand base_is) const;
  double Log(double argument, Operand argument_is) const;
  // Any other result (a sum, a product, a library function) tested for
  // overflow.
  double Finite(double result, Operand result_is = Operand::Result) const;
  // The rounding to single precision of a value being stored. A value beyond
  // the largest float that would not round down to it is an overflow.
  float Store(double value) const;

  [[noreturn]] void Fail(FaultKind kind, FaultyOperand operand) const;

 private:
  StopReason step_;
};

}  // namespace calc
