#pragma once

#include <optional>
#include <string>

#include "calc/calculator_sheet.h"
#include "calc/checked_arithmetic.h"

namespace calc {

// What the user is told of a stopped calculation: the words, and the one
// input field they name as the cause, if a single field is.
struct StopDescription {
  std::string message;
  std::optional<FieldRef> culprit;
};

// The plain-words reason why a calculation stopped, naming the quantity that
// could not be computed and the input that most likely caused it. Reads the
// working variables as the stopped calculation left them.
StopDescription DescribeStop(const CalculationStop& stop, const CalculatorSheet& sheet,
                             CalculationMode mode, ChannelShape shape);

// The words for the stops of the depth search; nothing for other steps.
std::optional<StopDescription> DescribeSearchStop(const CalculationStop& stop,
                                                  const CalculatorSheet& sheet,
                                                  CalculationMode mode, ChannelShape shape);

}  // namespace calc
