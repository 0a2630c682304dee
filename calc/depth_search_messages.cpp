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

std::string TooMuchForAnyDepth(const CalculatorSheet& s, CalculationMode mode, ChannelShape shape) {
  const Given given = GivenOf(s, mode);
  const int limit = static_cast<int>(kDepthSearchLimit);
  std::string text = "No depth up to " + std::to_string(limit) + " ft carries " + Describe(given) +
                     " in this channel: the " + given.name + " is likely too " +
                     (mode == CalculationMode::DepthGivenDischarge ? "large" : "high") +
                     " for the slope and Manning's n";
  if (RadiusIsBounded(shape)) {
    text += shape == ChannelShape::Irregular ? " of this section" : " of a channel this wide";
  }
  return text + ".";
}

std::string TooLittleForAnyDepth(const CalculatorSheet& s, CalculationMode mode,
                                 ChannelShape shape) {
  if (s.ManningN == 0) return "Manning's n is 0, so no depth satisfies Manning's equation.";
  if (s.ManningN < 0) return "Manning's n is below 0, so no depth satisfies Manning's equation.";
  if ((shape == ChannelShape::Rectangular || shape == ChannelShape::Trapezoidal) && s.Width < 0) {
    return "The bottom width is below 0, so no depth satisfies Manning's equation.";
  }
  const Given given = GivenOf(s, mode);
  return "No depth above 0 carries " + Describe(given) + " in this channel: the " + given.name +
         " is likely too small for the slope and Manning's n (the depth would be below 0.001 ft).";
}

}  // namespace

std::optional<std::string> DescribeSearchStop(StopReason step, FaultKind kind,
                                              const CalculatorSheet& s, CalculationMode mode,
                                              ChannelShape shape) {
  const std::string flow = mode == CalculationMode::DepthGivenDischarge ? "discharge" : "velocity";
  switch (step) {
    case StopReason::GivenValueNotPositive:
      return "The " + flow + " is " + (GivenOf(s, mode).value == 0 ? "0" : "below 0") +
             ", so there is no depth to find: enter a " + flow + " above 0.";
    case StopReason::NoDepthGivenTooLarge:
      return TooMuchForAnyDepth(s, mode, shape);
    case StopReason::NoDepthGivenTooSmall:
      return TooLittleForAnyDepth(s, mode, shape);
    case StopReason::TrialBudgetSpent:
      return "The depth search made its " + std::to_string(s.DepthTrials) +
             " trials without settling on a depth; the last depth tried was " +
             NumberWords(s.Depth) + " ft.";
    case StopReason::ParabolaTrialWidth:
      return "The depth cannot be searched on this parabola: the depth typed was below 0, so the "
             "parabola it fixes with the top width has no width at a depth above 0.";
    case StopReason::FroudeNumber:
      if (kind == FaultKind::Overflow) {
        return TooLarge("The Froude number at a trial depth", "check the " + flow);
      }
      return "The critical depth cannot be found: the flow area at a trial depth of " +
             NumberWords(s.Depth) + " ft is 0 (" + WhyAreaIsZero(s, shape) + ").";
    case StopReason::ManningResidual:
      if (s.Slope < 0) return "The channel slope is below 0, so the normal depth cannot be found.";
      if (s.Slope == 0) return "The channel slope is 0, so the normal depth cannot be found.";
      if (kind == FaultKind::Overflow) {
        return TooLarge("Manning's equation at a trial depth",
                        "the channel slope is very small for the " + flow + " and Manning's n");
      }
      return NegativeRadius("The normal depth");
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace calc
