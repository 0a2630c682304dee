#pragma once

#include <optional>
#include <string>
#include <variant>

#include "hydraulics/flow_case.h"

// The report of one case as a PDF file, for --report. Its interface knows no
// toolkit: the tool built without the window has a version that refuses.
namespace manning_flow {

// What --report asks for: the file, and the digits given to the text output,
// if any. The report keeps its own way of writing numbers for now, so the
// digits are carried to it but not used by it.
struct PdfReportRequest {
  std::string path;
  std::optional<int> digits;
};

// Whether this build draws reports at all.
bool CanWritePdfReports();

// Why a report was not drawn, in plain words.
struct PdfReportFault {
  std::string message;
};

// The report of `flow_case` as the bytes of a PDF file, for the caller to
// write where the request says. Its details are those the tool prints,
// since they are a pure function of the case.
std::variant<std::string, PdfReportFault> DrawPdfReport(const calc::FlowCase& flow_case,
                                                        const PdfReportRequest& request);

}  // namespace manning_flow
