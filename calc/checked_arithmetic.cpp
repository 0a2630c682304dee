#include "calc/checked_arithmetic.h"

#include <cmath>
#include <limits>

namespace calc {
namespace {

// The smallest magnitude that rounds to infinity in single precision: halfway
// between the largest float and 2^128.
constexpr double kFloatOverflowThreshold = 0x1.ffffffp127;

}  // namespace

CalculationStop::CalculationStop(StopReason step, FaultKind kind,
                                 std::optional<FieldRef> field_read)
    : std::runtime_error("arithmetic fault"), step_(step), kind_(kind), field_read_(field_read) {}

void Checked::Fail(FaultKind kind) const { throw CalculationStop(step_, kind, field_read_); }

double Checked::Finite(double result) const {
  if (std::isnan(result)) Fail(FaultKind::InvalidOperation);
  if (std::isinf(result)) Fail(FaultKind::Overflow);
  return result;
}

double Checked::Div(double numerator, double denominator) const {
  Finite(numerator);
  Finite(denominator);
  if (denominator == 0.0) {
    Fail(numerator == 0.0 ? FaultKind::InvalidOperation : FaultKind::DivisionByZero);
  }
  return Finite(numerator / denominator);
}

double Checked::Sqrt(double radicand) const {
  Finite(radicand);
  if (radicand < 0.0) Fail(FaultKind::InvalidOperation);
  return std::sqrt(radicand);
}

double Checked::Pow(double base, double exponent) const {
  Finite(base);
  Finite(exponent);
  if (base < 0.0) Fail(FaultKind::InvalidOperation);
  if (base == 0.0 && exponent < 0.0) Fail(FaultKind::DivisionByZero);
  return Finite(std::pow(base, exponent));
}

double Checked::Log(double argument) const {
  Finite(argument);
  if (argument < 0.0) Fail(FaultKind::InvalidOperation);
  if (argument == 0.0) Fail(FaultKind::DivisionByZero);
  return Finite(std::log(argument));
}

float Checked::Store(double value) const {
  Finite(value);
  if (std::fabs(value) >= kFloatOverflowThreshold) Fail(FaultKind::Overflow);
  if (std::fabs(value) > std::numeric_limits<float>::max()) {
    return value < 0 ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
  }
  return static_cast<float>(value);
}

}  // namespace calc
