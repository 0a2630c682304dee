#pragma once

#include <optional>
#include <string>

#include "hydraulics/flow_details.h"

// The report of one case as a PDF file, for --report. Its interface knows no
// toolkit: the tool built without the window has a version that refuses.
namespace manning_flow {

// Whether this build draws reports at all.
bool CanWritePdfReports();

// Writes the report of `flow_case` with its `details` to `path`, whole or not
// at all. Gives nothing when the file is written, otherwise why not in plain
// words naming the file.
std::optional<std::string> WritePdfReport(const calc::FlowCase& flow_case,
                                          const calc::FlowDetails& details,
                                          const std::string& path);

}  // namespace manning_flow
