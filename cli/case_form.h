#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "hydraulics/flow_case.h"

// A case as a few lines of text, for handing it from manning-flow to the
// program that draws its report. Every number is written in the shortest
// form that reads back as the same double, so the report is drawn from the
// very case the tool solved, whatever the locale.
namespace manning_flow {

// One field a line, "name value" (the surveyed points: seven values), in a
// fixed order.
std::string WriteCaseForm(const calc::FlowCase& flow_case);

// The case WriteCaseForm wrote, or nothing for any other text: a field
// missing, out of order or repeated, a number that does not read whole, a
// shape, calculation or pipe sizing out of range.
std::optional<calc::FlowCase> ReadCaseForm(std::string_view text);

}  // namespace manning_flow
