#include "calc/flow_steps.h"

#include "calc/checked_arithmetic.h"

namespace calc {

float GivenVelocity(const CalculatorSheet& s) {
  return Checked{StopReason::ReadVelocity}.Store(s.ReadNumber(Text1(5)));
}

float GivenDischarge(const CalculatorSheet& s) {
  return Checked{StopReason::ReadDischarge}.Store(s.ReadNumber(Text1(6)));
}

float DischargeFromVelocity(const CalculatorSheet& s) {
  constexpr Checked c{StopReason::DischargeFromVelocity};
  return c.Store(static_cast<double>(s.Velocity) * s.Area);
}

float VelocityFromDischarge(const CalculatorSheet& s) {
  constexpr Checked c{StopReason::VelocityFromDischarge};
  return c.Store(c.Div(s.Discharge, s.Area));
}

}  // namespace calc
