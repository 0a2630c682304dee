#pragma once

#include <optional>

#include "hydraulics/flow_case.h"
#include "hydraulics/stop_reason.h"

// The inputs of a flow case that leave the details without a value, each as
// the operand at fault and what is wrong with it.
namespace calc {

// A number that is not one, or is infinite, is at fault; 0 and below as the
// flags say.
std::optional<FaultyOperand> NumberFault(double value, Operand operand, bool zero_is_fault,
                                         bool below_zero_is_fault);

// The dimensions of the shape, without the depth.
std::optional<FaultyOperand> SectionFault(const FlowCase& flow_case);

// A depth typed for the details: above 0.
std::optional<FaultyOperand> DepthFault(double depth);

}  // namespace calc
