#pragma once

#include "calc/calculator_sheet.h"

// The steps of the flow shared by the direct calculations and the depth
// search, each stopping with its own StopReason at its first fault.
namespace calc {

// The velocity and discharge typed as given.
float GivenVelocity(const CalculatorSheet& s);
float GivenDischarge(const CalculatorSheet& s);
// Q = V A and V = Q / A from the working variables.
float DischargeFromVelocity(const CalculatorSheet& s);
float VelocityFromDischarge(const CalculatorSheet& s);

}  // namespace calc
