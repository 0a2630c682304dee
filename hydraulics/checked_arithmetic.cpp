#include "hydraulics/checked_arithmetic.h"

#include <cmath>
#include <limits>

namespace calc {
namespace {

// The smallest magnitude that rounds to infinity in single precision: halfway
// between the largest float and 2^128.
constexpr double kFloatOverflowThreshold = 0x1.ffffffp127;

}  // namespace

CalculationStop::CalculationStop(StopReason step, FaultKind kind, FaultyOperand operand)
    : std::runtime_error("arithmetic fault"), step_(step), kind_(kind), operand_(operand) {}

void Checked::Fail(FaultKind kind, FaultyOperand operand) const {
  throw CalculationStop(step_, kind, operand);
}

double Checked::Finite(double result, Operand result_is) const {
  if (std::isnan(result)) Fail(FaultKind::InvalidOperation, {result_is, Defect::NotANumber});
  if (std::isinf(result)) Fail(FaultKind::Overflow, {result_is, Defect::TooLarge});
  return result;
}

double Checked::Div(double numerator, double denominator, Operand denominator_is) const {
  Finite(numerator);
  Finite(denominator, denominator_is);
  if (denominator == 0.0) {
    Fail(numerator == 0.0 ? FaultKind::InvalidOperation : FaultKind::DivisionByZero,
         {denominator_is, Defect::Zero});
  }
  return Finite(numerator / denominator);
}

double Checked::Sqrt(double radicand, Operand radicand_is) const {
  Finite(radicand, radicand_is);
  if (radicand < 0.0) Fail(FaultKind::InvalidOperation, {radicand_is, Defect::BelowZero});
  return std::sqrt(radicand);
}

double Checked::Pow(double base, double exponent, Operand base_is) const {
  Finite(base, base_is);
  Finite(exponent);
  if (base < 0.0) Fail(FaultKind::InvalidOperation, {base_is, Defect::BelowZero});
  if (base == 0.0 && exponent < 0.0) Fail(FaultKind::DivisionByZero, {base_is, Defect::Zero});
  return Finite(std::pow(base, exponent));
}

double Checked::Log(double argument, Operand argument_is) const {
  Finite(argument, argument_is);
  if (argument < 0.0) Fail(FaultKind::InvalidOperation, {argument_is, Defect::BelowZero});
  if (argument == 0.0) Fail(FaultKind::DivisionByZero, {argument_is, Defect::Zero});
  return Finite(std::log(argument));
}

float Checked::Store(double value) const {
  Finite(value);
  if (std::fabs(value) >= kFloatOverflowThreshold) {
    Fail(FaultKind::Overflow, {Operand::Result, Defect::TooLarge});
  }
  if (std::fabs(value) > std::numeric_limits<float>::max()) {
    return value < 0 ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
  }
  return static_cast<float>(value);
}

}  // namespace calc
