#include "calc/flow_steps.h"

#include "hydraulics/checked_arithmetic.h"

namespace calc {

float GivenVelocity(const CalculatorSheet& s) {
  return s.ReadSingle(kVelocity, StopReason::ReadVelocity);
}

float GivenDischarge(const CalculatorSheet& s) {
  return s.ReadSingle(kDischarge, StopReason::ReadDischarge);
}

float DischargeFromVelocity(const CalculatorSheet& s) {
  constexpr Checked c{StopReason::DischargeFromVelocity};
  return c.Store(static_cast<double>(s.Velocity) * s.Area);
}

float VelocityFromDischarge(const CalculatorSheet& s) {
  constexpr Checked c{StopReason::VelocityFromDischarge};
  return c.Store(c.Div(s.Discharge, s.Area, Operand::Area));
}

}  // namespace calc
