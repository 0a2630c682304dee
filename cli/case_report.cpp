#include "cli/case_report.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "hydraulics/calculation.h"
#include "hydraulics/detail_rows.h"

namespace manning_flow {
namespace {

using calc::CalculationMode;

// The line of the value a case solves for: a case given neither velocity
// nor discharge is solved when it has its discharge.
calc::DetailId SolvedLine(CalculationMode mode) {
  switch (calc::CalculationOf(mode).unknown) {
    case calc::Unknown::Velocity:
      return calc::DetailId::Discharge;
    case calc::Unknown::Depth:
      return calc::DetailId::Depth;
    case calc::Unknown::Slope:
      return calc::DetailId::Slope;
    case calc::Unknown::ManningN:
      return calc::DetailId::ManningN;
  }
  return calc::DetailId::Discharge;
}

bool HasValue(const calc::DetailLine& line) {
  return (line.number && std::isfinite(*line.number)) || line.text;
}

// A line whose missing value is the ordinary outcome, not a fault (most
// discharges fill a pipe to one depth only), as the table of the details
// marks it. Its reason is no news to the reader and never becomes a note; a
// note of the details that it points to stays one.
bool MissingIsOrdinary(const calc::DetailLine& line) { return !calc::RowOf(line.id).reason_noted; }

void AddOnce(std::vector<std::string>& notes, std::string note) {
  if (std::find(notes.begin(), notes.end(), note) == notes.end()) notes.push_back(std::move(note));
}

}  // namespace

CaseReport ReportCase(const calc::FlowCase& flow_case) {
  return ReportCase(flow_case, calc::ComputeFlowDetails(flow_case));
}

CaseReport ReportCase(const calc::FlowCase& flow_case, const calc::FlowDetails& details) {
  CaseReport report{calc::DetailLines(details), details.notes, false};

  // A number the writers could not write is no number.
  for (calc::DetailLine& line : report.lines) {
    if (line.number && !std::isfinite(*line.number)) {
      line.number.reset();
      if (line.reason.empty()) line.reason = "not a finite number";
    }
  }

  // The reason of every value that has none, each once: most are among the
  // details' notes already.
  for (const calc::DetailLine& line : report.lines) {
    if (line.applies && !HasValue(line) && !line.reason.empty() && !MissingIsOrdinary(line)) {
      AddOnce(report.notes, line.reason);
    }
  }

  const calc::DetailId solved = SolvedLine(flow_case.mode);
  for (const calc::DetailLine& line : report.lines) {
    if (line.id == solved) report.solved = HasValue(line);
  }
  return report;
}

CaseReport ReportUnread(std::string reason) {
  return CaseReport{EmptyLines(), {std::move(reason)}, false};
}

const std::vector<calc::DetailLine>& EmptyLines() {
  static const std::vector<calc::DetailLine> lines = [] {
    std::vector<calc::DetailLine> all = calc::DetailLines(calc::FlowDetails{});
    for (calc::DetailLine& line : all) {
      line.number.reset();
      line.text.reset();
      line.reason.clear();
      line.applies = false;
    }
    return all;
  }();
  return lines;
}

}  // namespace manning_flow
