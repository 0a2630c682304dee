#include <string>

#include "calc/depth_search.h"
#include "calc/stop_message_words.h"
#include "calc/stop_messages.h"

namespace calc {
namespace {

struct Given {
  const char* name;  // "velocity" or "discharge"
  const char* unit;
  float value;
};

Given GivenOf(const CalculatorSheet& s, CalculationMode mode) {
  if (mode == CalculationMode::DepthGivenDischarge) return {"discharge", "cu ft/s", s.Discharge};
  return {"velocity", "ft/s", s.Velocity};
}

std::string Describe(const Given& given) {
  return std::string("a ") + given.name + " of " + NumberWords(given.value) + " " + given.unit;
}

// The shapes whose hydraulic radius has a ceiling however deep the water.
bool RadiusIsBounded(ChannelShape shape) {
  return shape == ChannelShape::Rectangular || shape == ChannelShape::Irregular;
}

StopDescription TooMuchForAnyDepth(const CalculatorSheet& s, CalculationMode mode,
                                   ChannelShape shape) {
  const Given given = GivenOf(s, mode);
  const int limit = static_cast<int>(kDepthSearchLimit);
  std::string text = "No depth up to " + std::to_string(limit) + " ft carries " + Describe(given) +
                     " in this channel: the " + given.name + " is likely too " +
                     (mode == CalculationMode::DepthGivenDischarge ? "large" : "high") +
                     " for the slope and Manning's n";
  if (RadiusIsBounded(shape)) {
    text += shape == ChannelShape::Irregular ? " of this section" : " of a channel this wide";
  }
  return {text + ".", std::nullopt};
}

StopDescription TooLittleForAnyDepth(const CalculatorSheet& s, CalculationMode mode,
                                     ChannelShape shape) {
  if (s.ManningN == 0) {
    return {"Manning's n is 0, so no depth satisfies Manning's equation.", kManningN};
  }
  if (s.ManningN < 0) {
    return {"Manning's n is below 0, so no depth satisfies Manning's equation.", kManningN};
  }
  if ((shape == ChannelShape::Rectangular || shape == ChannelShape::Trapezoidal) && s.Width < 0) {
    return {"The bottom width is below 0, so no depth satisfies Manning's equation.",
            txtWidth(shape)};
  }
  const Given given = GivenOf(s, mode);
  return {"No depth above 0 carries " + Describe(given) + " in this channel: the " + given.name +
              " is likely too small for the slope and Manning's n (the depth would be below "
              "0.001 ft).",
          std::nullopt};
}

}  // namespace

std::optional<StopDescription> DescribeSearchStop(const CalculationStop& stop,
                                                  const CalculatorSheet& s, CalculationMode mode,
                                                  ChannelShape shape) {
  const FaultyOperand at_fault = stop.operand();
  const std::string flow = mode == CalculationMode::DepthGivenDischarge ? "discharge" : "velocity";
  const FieldRef given_field =
      mode == CalculationMode::DepthGivenDischarge ? kDischarge : kVelocity;
  switch (stop.step()) {
    case StopReason::GivenValueNotPositive:
      return StopDescription{"The " + flow + " is " +
                                 (GivenOf(s, mode).value == 0 ? "0" : "below 0") +
                                 ", so there is no depth to find: enter a " + flow + " above 0.",
                             given_field};
    case StopReason::NoDepthGivenTooLarge:
      return TooMuchForAnyDepth(s, mode, shape);
    case StopReason::NoDepthGivenTooSmall:
      return TooLittleForAnyDepth(s, mode, shape);
    case StopReason::ParabolaTrialWidth:
      return StopDescription{
          "The depth cannot be searched on this parabola: the depth typed was below 0, so the "
          "parabola it fixes with the top width has no width at a depth above 0.",
          txtDepth(shape)};
    case StopReason::FroudeNumber: {
      if (at_fault.defect == Defect::TooLarge) {
        return StopDescription{TooLarge("The Froude number at a trial depth", "check the " + flow),
                               given_field};
      }
      const CauseWords why = WhyAreaIsZero(s, shape);
      return StopDescription{
          "The critical depth cannot be found: the flow area at a trial depth of " +
              NumberWords(s.Depth) + " ft is 0 (" + why.words + ").",
          why.field};
    }
    case StopReason::ManningResidual:
      if (at_fault == FaultyOperand{Operand::Slope, Defect::BelowZero}) {
        return StopDescription{"The channel slope is below 0, so the normal depth cannot be found.",
                               kSlope};
      }
      if (at_fault == FaultyOperand{Operand::Slope, Defect::Zero}) {
        return StopDescription{"The channel slope is 0, so the normal depth cannot be found.",
                               kSlope};
      }
      if (at_fault.defect == Defect::TooLarge) {
        return StopDescription{
            TooLarge("Manning's equation at a trial depth",
                     "the channel slope is very small for the " + flow + " and Manning's n"),
            kSlope};
      }
      return StopDescription{NegativeRadius("The normal depth"), std::nullopt};
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace calc
