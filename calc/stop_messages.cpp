#include "calc/stop_messages.h"

#include "calc/calculations.h"
#include "calc/stop_message_words.h"

namespace calc {
namespace {

StopDescription ReadTooLarge(const std::string& quantity, std::optional<FieldRef> field) {
  return {quantity + " is too large a number to calculate with (numbers up to about 3.4E+38 " +
              "can be used).",
          field};
}

StopDescription Overflowed(StopReason step, CalculationMode mode, ChannelShape shape) {
  const std::string inputs = SectionInputs(shape);
  switch (step) {
    case StopReason::Area:
      return {TooLarge("The flow area", "check " + inputs), std::nullopt};
    case StopReason::WettedPerimeter:
      return {TooLarge("The wetted perimeter", "check " + inputs), std::nullopt};
    case StopReason::HydraulicRadius:
      return {TooLarge("The hydraulic radius", "check " + inputs), std::nullopt};
    case StopReason::TopWidth:
      return {TooLarge("The top width", "check " + inputs), std::nullopt};
    case StopReason::CentralAngle:
    case StopReason::HalfDiameter:
      return {TooLarge("The circular section", "check the depth and the diameter"), std::nullopt};
    case StopReason::ParabolaRatio:
      return {
          "The parabolic section cannot be computed: the depth is too large for its top "
          "width.",
          txtDepth(shape)};
    case StopReason::ParabolaConstant:
      return {
          "The parabolic section cannot be computed: the top width is too large for its "
          "depth.",
          txtWidth(shape)};
    case StopReason::VelocityFromManning:
      return {TooLarge("The velocity", "check Manning's n and the slope"), std::nullopt};
    case StopReason::VelocityFromDischarge:
      return {TooLarge("The velocity", "the flow area is very small for the discharge"),
              std::nullopt};
    case StopReason::DischargeFromVelocity:
      return {TooLarge("The discharge", "check the velocity, " + inputs), std::nullopt};
    case StopReason::SlopeFromManning:
    case StopReason::SlopePercent:
      return {TooLarge("The slope", mode == CalculationMode::SlopeGivenVelocity
                                        ? "check the velocity and Manning's n"
                                        : "check the discharge and Manning's n"),
              std::nullopt};
    case StopReason::ManningNFromManning:
      return {TooLarge("Manning's n", "check the slope and the velocity"), std::nullopt};
    default:
      break;
  }
  return {TooLarge("A result", "check the inputs"), std::nullopt};
}

StopDescription Describe(const CalculationStop& stop, const CalculatorSheet& s,
                         CalculationMode mode, ChannelShape shape) {
  const StopReason step = stop.step();
  const FaultKind kind = stop.kind();
  const bool by_discharge = mode == CalculationMode::SlopeGivenDischarge ||
                            mode == CalculationMode::ManningNGivenDischarge ||
                            mode == CalculationMode::DepthGivenDischarge;
  switch (step) {
    case StopReason::None:
      return {};
    case StopReason::ReadPoint:
      return ReadTooLarge("A distance or elevation of the surveyed points", stop.field_read());
    case StopReason::ReadDepth:
      return ReadTooLarge("The depth", stop.field_read());
    case StopReason::ReadWidth:
      return ReadTooLarge(std::string("The ") + WidthName(shape), stop.field_read());
    case StopReason::ReadSideSlope:
      return ReadTooLarge("The side slope", stop.field_read());
    case StopReason::ReadSlope:
      return ReadTooLarge("The channel slope", stop.field_read());
    case StopReason::ReadManningN:
      return ReadTooLarge("Manning's n", stop.field_read());
    case StopReason::ReadVelocity:
      return ReadTooLarge("The velocity", stop.field_read());
    case StopReason::ReadDischarge:
      return ReadTooLarge("The discharge", stop.field_read());
    default:
      break;
  }
  if (auto search = DescribeSearchStop(stop, s, mode, shape)) return *search;
  if (kind == FaultKind::Overflow) return Overflowed(step, mode, shape);

  const FaultyOperand at_fault = stop.operand();
  const auto is = [at_fault](Operand operand, Defect defect) {
    return at_fault == FaultyOperand{operand, defect};
  };
  switch (step) {
    case StopReason::CentralAngle:
    case StopReason::TopWidth:
      if (is(Operand::Width, Defect::BelowZero)) {
        return {"The circular section cannot be computed: the diameter is below 0.",
                txtWidth(shape)};
      }
      return {"The circular section cannot be computed: the depth is below 0.", txtDepth(shape)};
    case StopReason::ParabolaRatio:
      return {"The parabolic section cannot be computed: its top width is 0.", txtWidth(shape)};
    case StopReason::WettedPerimeter:
      if (shape == ChannelShape::Parabolic && is(Operand::Depth, Defect::Zero)) {
        return {
            "The wetted perimeter of the parabolic section cannot be computed: the depth is "
            "0.",
            txtDepth(shape)};
      }
      return {"The wetted perimeter cannot be computed: check " +
                  std::string(SectionInputs(shape)) + ".",
              std::nullopt};
    case StopReason::HydraulicRadius: {
      const CauseWords why = WhyPerimeterIsZero(s, shape);
      return {
          "The hydraulic radius cannot be computed: the wetted perimeter is 0 (" + why.words + ").",
          why.field};
    }
    case StopReason::ParabolaConstant:
      return {
          "The parabolic section cannot be computed: its depth is 0, and the parabola is "
          "fixed by the top width at the depth typed.",
          txtDepth(shape)};
    case StopReason::VelocityFromManning:
      if (is(Operand::HydraulicRadius, Defect::BelowZero)) {
        return {NegativeRadius("The velocity"), std::nullopt};
      }
      if (is(Operand::ManningN, Defect::Zero)) {
        return {"Manning's n is 0, so the velocity cannot be computed.", kManningN};
      }
      return {"The channel slope is below 0, so the velocity cannot be computed.", kSlope};
    case StopReason::VelocityFromDischarge: {
      const CauseWords why = WhyAreaIsZero(s, shape);
      return {"The velocity cannot be computed from the discharge: the flow area is 0 (" +
                  why.words + ").",
              why.field};
    }
    case StopReason::SlopeFromManning: {
      if (is(Operand::HydraulicRadius, Defect::BelowZero)) {
        return {NegativeRadius("The slope"), std::nullopt};
      }
      const CauseWords why = WhyAreaIsZero(s, shape);
      return {"The slope cannot be computed: the hydraulic radius is 0 (the flow area is 0: " +
                  why.words + ").",
              why.field};
    }
    case StopReason::ManningNFromManning:
      if (is(Operand::Slope, Defect::BelowZero)) {
        return {"The channel slope is below 0, so Manning's n cannot be computed.", kSlope};
      }
      if (is(Operand::Slope, Defect::Zero)) {
        return {"The channel slope is 0, so Manning's n cannot be computed.", kSlope};
      }
      if (is(Operand::HydraulicRadius, Defect::BelowZero)) {
        return {NegativeRadius("Manning's n"), std::nullopt};
      }
      if (is(Operand::HydraulicRadius, Defect::Zero)) {
        const CauseWords why = WhyAreaIsZero(s, shape);
        return {"Manning's n cannot be computed: the hydraulic radius is 0 (the flow area is 0: " +
                    why.words + ").",
                why.field};
      }
      if (!is(Operand::Velocity, Defect::Zero)) break;
      if (by_discharge && s.Discharge == 0) {
        return {"The discharge is 0, so Manning's n cannot be computed.", kDischarge};
      }
      if (by_discharge) {
        return {
            "Manning's n cannot be computed: the velocity from the discharge is 0 (the "
            "discharge is very small for the flow area).",
            kDischarge};
      }
      return {"The velocity is 0, so Manning's n cannot be computed.", kVelocity};
    default:
      break;
  }
  return {"The calculation cannot be completed with these inputs.", std::nullopt};
}

}  // namespace

StopDescription DescribeStop(const CalculationStop& stop, const CalculatorSheet& sheet,
                             CalculationMode mode, ChannelShape shape) {
  StopDescription description = Describe(stop, sheet, mode, shape);
  // Every calculation reads all four flow fields; one it is not given is
  // inactive, its text hidden, so the words say that the value is the one
  // typed there.
  const std::optional<FieldRef> culprit = description.culprit;
  if (culprit && culprit->array == FieldArray::Text1 &&
      !CalculationOf(mode).given.Contains(*culprit)) {
    description.message +=
        " This calculation does not use that value, but reads what was typed for it all the "
        "same.";
  }
  return description;
}

}  // namespace calc
