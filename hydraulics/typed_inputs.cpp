#include "hydraulics/typed_inputs.h"

#include "hydraulics/calculation.h"

namespace calc {
namespace {

// A detail that is the input itself takes its text; one the details worked
// out otherwise (a pipe flowing full, a number that could not be read) keeps
// its number.
void Keep(Detail& detail, double input, const std::string& text) {
  if (!text.empty() && detail.value && *detail.value == input) detail.typed = text;
}

}  // namespace

void KeepTypedInputs(FlowDetails& details, const FlowCase& flow_case, const TypedInputs& typed) {
  const Calculation& calculation = CalculationOf(flow_case.mode);
  if (calculation.depth_given) Keep(details.depth, flow_case.depth, typed.depth);
  if (calculation.unknown != Unknown::Slope)
    Keep(details.slope_percent, flow_case.slope_percent, typed.slope_percent);
  if (calculation.unknown != Unknown::ManningN)
    Keep(details.manning_n, flow_case.manning_n, typed.manning_n);
  if (calculation.flow == GivenFlow::Velocity)
    Keep(details.velocity, flow_case.velocity, typed.velocity);
  if (calculation.flow == GivenFlow::Discharge)
    Keep(details.discharge, flow_case.discharge, typed.discharge);
  const bool diameter_given =
      calculation.depth_given || flow_case.pipe_sizing == PipeSizing::DiameterGiven;
  if (flow_case.shape == ChannelShape::Circular && diameter_given)
    Keep(details.diameter, flow_case.width, typed.width);
}

}  // namespace calc
