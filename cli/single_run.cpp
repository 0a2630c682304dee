#include <iostream>
#include <variant>

#include "cli/case_report.h"
#include "cli/command_line.h"
#include "cli/output_sink.h"
#include "cli/pdf_report.h"
#include "cli/rating_output.h"
#include "cli/run_files.h"
#include "cli/runs.h"
#include "cli/typed_options.h"
#include "cli/usage_error.h"

namespace manning_flow {
namespace {

std::string WriteCase(const CaseReport& report, Format format, int digits) {
  switch (format) {
    case Format::Text:
      return TextReport(report, digits);
    case Format::Json:
      return JsonReport(report) + "\n";
    case Format::Csv:
      return CsvHeader() + CsvReport(report);
  }
  return {};
}

std::string WriteRating(const calc::RatingBasis& basis, const calc::RatingRange& range,
                        Format format, int digits) {
  const std::vector<calc::RatingRow> rows = calc::RatingTable(basis, range);
  switch (format) {
    case Format::Text:
      return RatingTextTable(basis, rows, digits);
    case Format::Json:
      return RatingJson(basis, range, rows);
    case Format::Csv:
      return calc::RatingCommaSeparated(basis, rows);
  }
  return {};
}

}  // namespace

int RunSingleCase(const RunRequest& request) {
  auto read = ReadCase(request.case_texts, OptionSpelling::CommandLine,
                       request.rating ? CaseUse::Rating : CaseUse::Solve);
  if (auto* error = std::get_if<CaseError>(&read)) throw UsageError{error->message};
  const calc::FlowCase& flow_case = std::get<calc::FlowCase>(read);
  // The inputs a person reads back are as their options were typed.
  const calc::TypedInputs typed = TypedInputsOf(request.case_texts, flow_case);
  calc::FlowDetails details = calc::ComputeFlowDetails(flow_case);
  calc::KeepTypedInputs(details, flow_case, typed);

  // The report is written first: a report that cannot be written refuses
  // the run before any output is made.
  if (request.report) {
    const PdfReportRequest report{*request.report, request.digits_given, typed};
    if (auto error = WritePdfReport(flow_case, report)) {
      throw UsageError{"--report: " + *error};
    }
  }

  std::string written;
  int status = kExitSolved;
  if (request.rating) {
    const calc::RatingBasisOutcome basis = calc::RatingBasisOf(flow_case, details);
    if (!basis.basis) {
      std::cerr << "manning-flow: no rating: " << basis.reason << '\n';
      return kExitNotSolved;
    }
    written = WriteRating(*basis.basis, *request.rating, request.format, request.digits);
  } else {
    const CaseReport case_report = ReportCase(flow_case, details);
    written = WriteCase(case_report, request.format, request.digits);
    status = case_report.solved ? kExitSolved : kExitNotSolved;
  }
  Destination destination(request.output);
  OutputSink sink(destination.fd(), destination.name());
  sink.Write(written);
  sink.Flush();
  return status;
}

}  // namespace manning_flow
