#include "calc/calculate.h"

#include <array>
#include <utility>

#include "calc/calculations.h"
#include "calc/depth_search.h"
#include "calc/flow_steps.h"
#include "calc/sheet_stop.h"
#include "calc/stop_messages.h"
#include "hydraulics/checked_arithmetic.h"
#include "hydraulics/manning_constants.h"

namespace calc {
namespace {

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

// S = ((n V / 1.49) / R^(2/3))^2.
float SlopeFromManning(const CalculatorSheet& s) {
  constexpr Checked c{StopReason::SlopeFromManning};
  const double radius_term = c.Pow(s.HydraulicRadius, kRadiusExponent, Operand::HydraulicRadius);
  const double flow_term = static_cast<double>(s.ManningN) * s.Velocity / kManning;
  const double root = c.Div(flow_term, radius_term, Operand::HydraulicRadius);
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

// What a direct calculation shows in a flow field: the slope in percent.
float ShownValue(const CalculatorSheet& s, FieldRef field) {
  if (field == kSlope) return SlopePercent(s);
  if (field == kManningN) return s.ManningN;
  if (field == kVelocity) return s.Velocity;
  return s.Discharge;
}

// The depth search's account for modes 1 and 2; none for the others.
std::optional<DepthSearchResult> RunMode(CalculatorSheet& s, CalculationMode mode,
                                         ChannelShape shape, const CalculateOptions& options) {
  const CalculationFields& calculation = FieldsOf(mode);
  if (calculation.FindsDepth()) return FindDepth(s, mode, shape, options.trial_budget);
  s.GetGeometry(shape);
  // A discharge given is carried at the velocity it has in this section;
  // otherwise the discharge follows from the velocity, given or found.
  if (calculation.flow == GivenFlow::Velocity) s.Velocity = GivenVelocity(s);
  if (calculation.flow == GivenFlow::Discharge) {
    s.Discharge = GivenDischarge(s);
    s.Velocity = VelocityFromDischarge(s);
  }
  switch (calculation.unknown) {
    case Unknown::Velocity:
      s.Velocity = VelocityFromManning(s);
      break;
    case Unknown::Slope:
      s.Slope = SlopeFromManning(s);
      break;
    case Unknown::ManningN:
      s.ManningN = ManningNFromManning(s);
      break;
    case Unknown::Depth:  // found by the search above
      break;
  }
  if (calculation.flow != GivenFlow::Discharge) s.Discharge = DischargeFromVelocity(s);

  // Every value is computed before the first is shown, so that a stop leaves
  // no result written.
  std::array<float, FieldList::kMostFields> values{};
  for (int i = 0; i < calculation.shown.count; ++i) {
    values[i] = ShownValue(s, calculation.shown.items[i]);
  }
  for (int i = 0; i < calculation.shown.count; ++i) {
    s.ShowResult(calculation.shown.items[i], values[i]);
  }
  return std::nullopt;
}

}  // namespace

void PrepareParabola(CalculatorSheet& sheet) {
  constexpr Checked c{StopReason::ParabolaConstant};
  const double depth = sheet.ReadNumber(txtDepth(ChannelShape::Parabolic));
  const double width = sheet.ReadNumber(txtWidth(ChannelShape::Parabolic));
  sheet.ParabolaK = c.Store(c.Div(c.Finite(width * width, Operand::Width), depth, Operand::Depth));
}

void ShowSectionResults(CalculatorSheet& sheet) {
  sheet.ShowResult(kAreaField, sheet.Area);
  sheet.ShowResult(kWettedPerimeterField, sheet.WettedPerimeter);
  sheet.ShowResult(kHydraulicRadiusField, sheet.HydraulicRadius);
}

CalculationOutcome Calculate(CalculatorSheet& sheet, const CalculateOptions& options) {
  const CalculationMode mode = sheet.GetSelectedMode();
  const ChannelShape shape = sheet.GetSelectedShape();
  CalculationOutcome outcome;
  const auto stopped = [&](const CalculationStop& stop, const StopAccount& account) {
    outcome.ok = false;
    outcome.reason = stop.step();
    outcome.fault = stop.kind();
    StopDescription description = DescribeStop(stop, account, sheet, mode, shape);
    outcome.message = std::move(description.message);
    outcome.culprit = description.culprit;
  };
  try {
    if (shape == ChannelShape::Parabolic) PrepareParabola(sheet);
    outcome.search = RunMode(sheet, mode, shape, options);
    ShowSectionResults(sheet);
  } catch (const DepthSearchStop& stop) {
    outcome.search = stop.search();
    stopped(stop, {stop.field_read(), stop.search()});
  } catch (const FieldReadStop& stop) {
    stopped(stop, {stop.field(), {}});
  } catch (const CalculationStop& stop) {
    stopped(stop, {});
  }
  return outcome;
}

}  // namespace calc
