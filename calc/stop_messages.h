#pragma once

#include <optional>
#include <string>

#include "calc/calculator_sheet.h"
#include "calc/checked_arithmetic.h"
#include "calc/flow_details.h"

namespace calc {

// What the user is told of a stopped calculation.
struct StopDescription {
  // The quantity that could not be computed and the input that most likely
  // caused it, in plain words.
  std::string message;
  // The one input field those words blame, if a single field is at fault.
  std::optional<FieldRef> culprit;
};

// Describes a stop by the step, the operand at fault and the shape, reading
// the working variables as the stopped calculation left them. Words and
// culprit come from one table row.
StopDescription DescribeStop(const CalculationStop& stop, const CalculatorSheet& sheet,
                             CalculationMode mode, ChannelShape shape);

// Describes a stop of the flow details (a DetailStop, or a stop of the
// section's geometry) by the same table, reading the inputs from the case.
StopDescription DescribeStop(const CalculationStop& stop, const FlowCase& flow_case);

}  // namespace calc
