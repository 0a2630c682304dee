#pragma once

#include <optional>
#include <string>

#include "calc/calculator_sheet.h"
#include "calc/depth_search.h"
#include "hydraulics/checked_arithmetic.h"

namespace calc {

// What the user is told of a stopped calculation.
struct StopDescription {
  // The quantity that could not be computed and the input that most likely
  // caused it, in plain words.
  std::string message;
  // The one input field those words blame, if a single field is at fault.
  std::optional<FieldRef> culprit;
};

// What the sheet knows of a stop besides its step and the operand at fault.
struct StopAccount {
  // The field whose text the step was reading, for the steps that read one.
  std::optional<FieldRef> field_read;
  // What a depth search had done when it stopped; empty for the others.
  DepthSearchResult search;
};

// Describes a stop by the step, the operand at fault and the shape, reading
// the working variables as the stopped calculation left them. Words and
// culprit come from one table row.
StopDescription DescribeStop(const CalculationStop& stop, const StopAccount& account,
                             const CalculatorSheet& sheet, CalculationMode mode,
                             ChannelShape shape);

}  // namespace calc
