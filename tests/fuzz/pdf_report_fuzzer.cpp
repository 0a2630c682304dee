// Draws the report of a case read from arbitrary text through
// manning-flow's --report path (DrawPdfReport, which runs the report
// program beside this one, the inputs' typed texts and the digits on its
// command line) and fails on: a crash or undefined behaviour (the
// sanitizers, in this program and, built the same way, in the report
// program, whose end by a signal or with an unexplained status is a
// finding); a report drawn that is no whole PDF file; a report not drawn
// without words, or not in UTF-8.
//
// Input: byte 0 picks the digits (none given, or 1 to 17), then the case's
// option texts, one a line, in the order shape, width, side-slope,
// diameter, top-width, top-width-depth, points, slope, n, depth, velocity,
// discharge; "~" stands for an option not given.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "cli/case_options.h"
#include "cli/number_digits.h"
#include "cli/pdf_report.h"
#include "cli/typed_options.h"
#include "tests/fuzz/fuzz_failure.h"
#include "tests/fuzz/output_checks.h"

namespace {

using namespace manning_flow;
using fuzz::Fail;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The report program draws with Qt, whose own leaks the window's
  // sanitizer build judges with its suppressions; without them its leak
  // check is off here, and only its crashes and undefined behaviour count.
  if (std::getenv("LSAN_OPTIONS") == nullptr) {
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string options = std::string(asan ? asan : "") + ":detect_leaks=0";
    setenv("ASAN_OPTIONS", options.c_str(), 1);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int pick = data[0] % (kMostDigits + 1);
  const std::optional<int> digits = pick == 0 ? std::nullopt : std::optional<int>(pick);
  std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  CaseTexts texts;
  for (std::size_t option = 0; option < kCaseOptionCount && !input.empty(); ++option) {
    const std::size_t end = std::min(input.find('\n'), input.size());
    const std::string_view record = input.substr(0, end);
    if (record != "~") texts[option] = std::string(record);
    input.remove_prefix(std::min(end + 1, input.size()));
  }
  const auto read = ReadCase(texts, OptionSpelling::CommandLine);
  if (!std::holds_alternative<calc::FlowCase>(read)) return 0;
  const calc::FlowCase& flow_case = std::get<calc::FlowCase>(read);

  const auto drawn = DrawPdfReport(flow_case, {digits, TypedInputsOf(texts, flow_case)});
  if (const auto* pdf = std::get_if<std::string>(&drawn)) {
    if (!pdf->starts_with("%PDF-") ||
        pdf->find("%%EOF", pdf->size() > 64 ? pdf->size() - 64 : 0) == std::string::npos) {
      Fail("a report drawn that is no whole PDF file", std::to_string(pdf->size()) + " bytes");
    }
    return 0;
  }
  const std::string& why = std::get<PdfReportFault>(drawn).message;
  if (why.empty()) Fail("a report not drawn, without words", "");
  fuzz::CheckUtf8("a report's refusal", why);
  if (why.find("ended by signal") != std::string::npos ||
      why.find("failed with status") != std::string::npos) {
    Fail("the report program failed", why);
  }
  return 0;
}
