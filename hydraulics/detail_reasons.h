#pragma once

#include <string>

#include "hydraulics/flow_case.h"
#include "hydraulics/stop_reason.h"

// Why a quantity of the flow details has no value, in plain words, from the
// case and what was solved: the engine's own table of reasons.
namespace calc {

// What left a quantity without a value.
struct DetailFault {
  // The step that found no value: an input at fault (DetailInput), no
  // normal or critical depth, a pipe that surcharges, or a step of the
  // section's geometry that stopped.
  StopReason step = StopReason::None;
  // The input at fault and what is wrong with it, where one is.
  FaultyOperand operand;
  // The quantity that could not be computed, as it begins a sentence ("The
  // velocity", "Manning's n"); "A value" when empty.
  std::string quantity;
  // The bound the words give: the greatest flow of a pipe that surcharges,
  // the discharge that has no critical depth.
  double bound = 0;
};

std::string ReasonOf(const DetailFault& fault, const FlowCase& flow_case);

}  // namespace calc
