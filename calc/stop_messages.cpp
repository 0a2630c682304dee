#include "calc/stop_messages.h"

#include "calc/stop_message_words.h"

namespace calc {
namespace {

std::string ReadTooLarge(const std::string& quantity) {
  return quantity + " is too large a number to calculate with (numbers up to about 3.4E+38 " +
         "can be used).";
}

std::string Overflowed(StopReason step, const CalculatorSheet& s, CalculationMode mode,
                       ChannelShape shape) {
  const std::string inputs = SectionInputs(shape);
  switch (step) {
    case StopReason::Area:
      return TooLarge("The flow area", "check " + inputs);
    case StopReason::WettedPerimeter:
      return TooLarge("The wetted perimeter", "check " + inputs);
    case StopReason::HydraulicRadius:
      return TooLarge("The hydraulic radius", "check " + inputs);
    case StopReason::TopWidth:
      return TooLarge("The top width", "check " + inputs);
    case StopReason::CentralAngle:
    case StopReason::HalfDiameter:
      return TooLarge("The circular section", "check the depth and the diameter");
    case StopReason::ParabolaRatio:
      return "The parabolic section cannot be computed: the depth is too large for its top "
             "width.";
    case StopReason::ParabolaConstant:
      return "The parabolic section cannot be computed: the top width is too large for its "
             "depth.";
    case StopReason::VelocityFromManning:
      return TooLarge("The velocity", "check Manning's n and the slope");
    case StopReason::VelocityFromDischarge:
      return TooLarge("The velocity", "the flow area is very small for the discharge");
    case StopReason::DischargeFromVelocity:
      return TooLarge("The discharge", "check the velocity, " + inputs);
    case StopReason::SlopeFromManning:
    case StopReason::SlopePercent:
      return TooLarge("The slope", mode == CalculationMode::SlopeGivenVelocity
                                       ? "check the velocity and Manning's n"
                                       : "check the discharge and Manning's n");
    case StopReason::ManningNFromManning:
      return TooLarge("Manning's n",
                      s.Velocity == 0 ? "check the velocity" : "check the slope and the velocity");
    default:
      break;
  }
  return TooLarge("A result", "check the inputs");
}

}  // namespace

std::string DescribeStop(StopReason step, FaultKind kind, const CalculatorSheet& s,
                         CalculationMode mode, ChannelShape shape) {
  const bool by_discharge = mode == CalculationMode::SlopeGivenDischarge ||
                            mode == CalculationMode::ManningNGivenDischarge ||
                            mode == CalculationMode::DepthGivenDischarge;
  switch (step) {
    case StopReason::None:
      return {};
    case StopReason::ReadPoint:
      return ReadTooLarge("A distance or elevation of the surveyed points");
    case StopReason::ReadDepth:
      return ReadTooLarge("The depth");
    case StopReason::ReadWidth:
      return ReadTooLarge(std::string("The ") + WidthName(shape));
    case StopReason::ReadSideSlope:
      return ReadTooLarge("The side slope");
    case StopReason::ReadSlope:
      return ReadTooLarge("The channel slope");
    case StopReason::ReadManningN:
      return ReadTooLarge("Manning's n");
    case StopReason::ReadVelocity:
      return ReadTooLarge("The velocity");
    case StopReason::ReadDischarge:
      return ReadTooLarge("The discharge");
    default:
      break;
  }
  if (auto search = DescribeSearchStop(step, kind, s, mode, shape)) return *search;
  if (kind == FaultKind::Overflow) return Overflowed(step, s, mode, shape);

  // The checks below follow the order in which each formula meets its
  // operands, so they name the operand that actually failed.
  switch (step) {
    case StopReason::CentralAngle:
    case StopReason::TopWidth:
      if (s.Width < 0) return "The circular section cannot be computed: the diameter is below 0.";
      return "The circular section cannot be computed: the depth is below 0.";
    case StopReason::ParabolaRatio:
      return "The parabolic section cannot be computed: its top width is 0.";
    case StopReason::WettedPerimeter:
      if (shape == ChannelShape::Parabolic && s.Depth == 0) {
        return "The wetted perimeter of the parabolic section cannot be computed: the depth is "
               "0.";
      }
      return "The wetted perimeter cannot be computed: check " + std::string(SectionInputs(shape)) +
             ".";
    case StopReason::HydraulicRadius:
      return "The hydraulic radius cannot be computed: the wetted perimeter is 0 (" +
             WhyPerimeterIsZero(s, shape) + ").";
    case StopReason::ParabolaConstant:
      return "The parabolic section cannot be computed: its depth is 0, and the parabola is "
             "fixed by the top width at the depth typed.";
    case StopReason::VelocityFromManning:
      if (s.HydraulicRadius < 0) return NegativeRadius("The velocity");
      if (s.ManningN == 0) return "Manning's n is 0, so the velocity cannot be computed.";
      return "The channel slope is below 0, so the velocity cannot be computed.";
    case StopReason::VelocityFromDischarge:
      return "The velocity cannot be computed from the discharge: the flow area is 0 (" +
             WhyAreaIsZero(s, shape) + ").";
    case StopReason::SlopeFromManning:
      if (s.HydraulicRadius < 0) return NegativeRadius("The slope");
      return "The slope cannot be computed: the hydraulic radius is 0 (the flow area is 0: " +
             WhyAreaIsZero(s, shape) + ").";
    case StopReason::ManningNFromManning:
      if (s.Slope < 0) return "The channel slope is below 0, so Manning's n cannot be computed.";
      if (s.Slope == 0) return "The channel slope is 0, so Manning's n cannot be computed.";
      if (s.HydraulicRadius < 0) return NegativeRadius("Manning's n");
      if (s.HydraulicRadius == 0) {
        return "Manning's n cannot be computed: the hydraulic radius is 0 (the flow area is 0: " +
               WhyAreaIsZero(s, shape) + ").";
      }
      if (by_discharge && s.Discharge == 0) {
        return "The discharge is 0, so Manning's n cannot be computed.";
      }
      if (by_discharge) {
        return "Manning's n cannot be computed: the velocity from the discharge is 0 (the "
               "discharge is very small for the flow area).";
      }
      return "The velocity is 0, so Manning's n cannot be computed.";
    default:
      break;
  }
  return "The calculation cannot be completed with these inputs.";
}

}  // namespace calc
