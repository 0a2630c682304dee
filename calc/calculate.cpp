#include "calc/calculate.h"

#include <cmath>
#include <utility>

#include "calc/checked_arithmetic.h"
#include "calc/depth_search.h"
#include "calc/flow_steps.h"
#include "calc/stop_messages.h"

namespace calc {
namespace {

// Manning's equation in US customary units: V = (1.49 / n) R^(2/3) S^(1/2).
constexpr double kManning = 1.49;
constexpr double kRadiusExponent = 2.0 / 3.0;
constexpr float kPercent = 100.0f;

// Each formula is written as a sequence of statements, not one expression:
// the operands of an expression are evaluated in no fixed order, and the
// fault a calculation reports must be the first one in the formula.

float VelocityFromManning(const CalculatorSheet& s) {
  constexpr Checked c{StopReason::VelocityFromManning};
  const double radius_term = c.Pow(s.HydraulicRadius, kRadiusExponent, Operand::HydraulicRadius);
  const double conveyance = c.Div(kManning, s.ManningN, Operand::ManningN);
  const double slope_root = c.Sqrt(s.Slope, Operand::Slope);
  return c.Store(radius_term * conveyance * slope_root);
}

// S = ((n V / 1.49) / R^(2/3))^2, with n V in the order the caller gives.
float SlopeFromManning(double first, double second, const CalculatorSheet& s) {
  constexpr Checked c{StopReason::SlopeFromManning};
  const double radius_term = c.Pow(s.HydraulicRadius, kRadiusExponent, Operand::HydraulicRadius);
  const double root = c.Div(first * second / kManning, radius_term, Operand::HydraulicRadius);
  return c.Store(c.Finite(root * root));
}

// n = 1 / ((V / sqrt(S) / 1.49) / R^(2/3)).
float ManningNFromManning(const CalculatorSheet& s) {
  constexpr Checked c{StopReason::ManningNFromManning};
  const double slope_root = c.Sqrt(s.Slope, Operand::Slope);
  const double per_root = c.Div(s.Velocity, slope_root, Operand::Slope);
  const double scaled = per_root / kManning;
  const double radius_term = c.Pow(s.HydraulicRadius, kRadiusExponent, Operand::HydraulicRadius);
  const double inverse = c.Div(scaled, radius_term, Operand::HydraulicRadius);
  // The other factors are above 0 by now: the quotient is 0 only with the velocity.
  return c.Store(c.Div(1.0, inverse, Operand::Velocity));
}

float SlopePercent(const CalculatorSheet& s) {
  constexpr Checked c{StopReason::SlopePercent};
  return c.Store(static_cast<double>(s.Slope) * kPercent);
}

void RunMode(CalculatorSheet& s, CalculationMode mode, ChannelShape shape, int& trials) {
  switch (mode) {
    case CalculationMode::VelocityAndDischarge:
      s.GetGeometry(shape);
      s.Velocity = VelocityFromManning(s);
      s.Discharge = DischargeFromVelocity(s);
      s.ShowResult(Text1(5), s.Velocity);
      s.ShowResult(Text1(6), s.Discharge);
      return;
    case CalculationMode::SlopeGivenVelocity:
      s.GetGeometry(shape);
      s.Velocity = GivenVelocity(s);
      s.Slope = SlopeFromManning(s.ManningN, s.Velocity, s);
      s.Discharge = DischargeFromVelocity(s);
      s.ShowResult(Text1(3), SlopePercent(s));
      s.ShowResult(Text1(6), s.Discharge);
      return;
    case CalculationMode::SlopeGivenDischarge:
      s.GetGeometry(shape);
      s.Discharge = GivenDischarge(s);
      s.Velocity = VelocityFromDischarge(s);
      s.Slope = SlopeFromManning(s.Velocity, s.ManningN, s);
      s.ShowResult(Text1(3), SlopePercent(s));
      s.ShowResult(Text1(5), s.Velocity);
      return;
    case CalculationMode::ManningNGivenVelocity:
      s.GetGeometry(shape);
      s.Velocity = GivenVelocity(s);
      s.ManningN = ManningNFromManning(s);
      s.Discharge = DischargeFromVelocity(s);
      s.ShowResult(Text1(4), s.ManningN);
      s.ShowResult(Text1(6), s.Discharge);
      return;
    case CalculationMode::ManningNGivenDischarge:
      s.GetGeometry(shape);
      s.Discharge = GivenDischarge(s);
      s.Velocity = VelocityFromDischarge(s);
      s.ManningN = ManningNFromManning(s);
      s.ShowResult(Text1(4), s.ManningN);
      s.ShowResult(Text1(5), s.Velocity);
      return;
    case CalculationMode::DepthGivenVelocity:
    case CalculationMode::DepthGivenDischarge:
      FindDepth(s, mode, shape, trials);
      return;
  }
}

}  // namespace

void PrepareParabola(CalculatorSheet& sheet) {
  constexpr Checked c{StopReason::ParabolaConstant};
  const double depth = sheet.ReadNumber(txtDepth(ChannelShape::Parabolic));
  const double width = sheet.ReadNumber(txtWidth(ChannelShape::Parabolic));
  sheet.ParabolaK = c.Store(c.Div(c.Finite(width * width, Operand::Width), depth, Operand::Depth));
}

void ShowSectionResults(CalculatorSheet& sheet) {
  sheet.ShowResult(Text1(0), sheet.Area);
  sheet.ShowResult(Text1(1), sheet.WettedPerimeter);
  sheet.ShowResult(Text1(2), sheet.HydraulicRadius);
}

CalculationOutcome Calculate(CalculatorSheet& sheet) {
  const CalculationMode mode = sheet.GetSelectedMode();
  const ChannelShape shape = sheet.GetSelectedShape();
  CalculationOutcome outcome;
  try {
    if (shape == ChannelShape::Parabolic) PrepareParabola(sheet);
    RunMode(sheet, mode, shape, outcome.trials);
    ShowSectionResults(sheet);
  } catch (const CalculationStop& stop) {
    outcome.ok = false;
    outcome.reason = stop.step();
    outcome.fault = stop.kind();
    StopDescription description = DescribeStop(stop, sheet, mode, shape);
    outcome.message = std::move(description.message);
    outcome.culprit = description.culprit;
  }
  return outcome;
}

}  // namespace calc
