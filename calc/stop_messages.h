#pragma once

#include <optional>
#include <string>

#include "calc/calculator_sheet.h"
#include "calc/stop_reason.h"

namespace calc {

// The plain-words reason why a calculation stopped, naming the quantity that
// could not be computed and the input that most likely caused it. Reads the
// working variables as the stopped calculation left them.
std::string DescribeStop(StopReason step, FaultKind kind, const CalculatorSheet& sheet,
                         CalculationMode mode, ChannelShape shape);

// The words for the stops of the depth search; nothing for other steps.
std::optional<std::string> DescribeSearchStop(StopReason step, FaultKind kind,
                                              const CalculatorSheet& sheet, CalculationMode mode,
                                              ChannelShape shape);

}  // namespace calc
