#pragma once

#include <string>
#include <vector>

#include "hydraulics/flow_details.h"

// What the tool writes for one case, in any format: the lines of the details
// and the notes, each reason once.
namespace manning_flow {

struct CaseReport {
  std::vector<calc::DetailLine> lines;
  // The details' notes, then the reason of every value that has none that
  // they do not already give, but for a second depth of the same flow: a
  // pipe that has none is the rule, not news.
  std::vector<std::string> notes;
  // True when the unknown of the case has a value. A case that is solved may
  // still have notes: remarks such as another depth, or values that do not
  // exist for it.
  bool solved = false;
};

// Computes the details of `flow_case`.
CaseReport ReportCase(const calc::FlowCase& flow_case);
// The report of details already computed for `flow_case`.
CaseReport ReportCase(const calc::FlowCase& flow_case, const calc::FlowDetails& details);

// A case that could not be read: every line empty, `reason` its one note.
CaseReport ReportUnread(std::string reason);

// The keys of every report, in their order.
const std::vector<calc::DetailLine>& EmptyLines();

}  // namespace manning_flow
