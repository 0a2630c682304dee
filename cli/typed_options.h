#pragma once

#include "cli/case_options.h"
#include "hydraulics/flow_case.h"
#include "hydraulics/typed_inputs.h"

// The options' texts as the case's typed inputs, so that what a person reads
// shows "--n 0.030" as 0.030.
namespace manning_flow {

// Each number of `flow_case` that an option gave, as the option's text: the
// width from --width, --diameter or --top-width, the parabola's depth from
// --top-width-depth or else --depth. A text that does not read as exactly
// the case's number is left out; so are the surveyed points, given together
// in one text.
calc::TypedInputs TypedInputsOf(const CaseTexts& texts, const calc::FlowCase& flow_case);

}  // namespace manning_flow
