#pragma once

#include <optional>
#include <string>

#include "hydraulics/flow_case.h"
#include "hydraulics/typed_inputs.h"

// The report of one case as a PDF file, for --report. Its interface knows no
// toolkit: the tool built without the window has a version that refuses.
namespace manning_flow {

// What --report asks for: the file, the significant digits of its numbers
// where --digits gives them (otherwise the report's own 4), and the texts
// the inputs were typed as, which it shows as typed.
struct PdfReportRequest {
  std::string path;
  std::optional<int> digits;
  calc::TypedInputs typed = {};
};

// Whether this build draws reports at all.
bool CanWritePdfReports();

// Writes the report of `flow_case` to the request's file, whole or not at
// all. Its details are those the tool prints, since they are a pure function
// of the case. Gives nothing when the file is written, otherwise why not in
// plain words naming the file.
std::optional<std::string> WritePdfReport(const calc::FlowCase& flow_case,
                                          const PdfReportRequest& request);

}  // namespace manning_flow
