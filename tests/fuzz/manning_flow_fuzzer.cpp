// Feeds manning-flow's readers arbitrary text and fails on anything a user
// could never be allowed to see: a crash or undefined behaviour (the
// sanitizers), a report that is not valid UTF-8, JSON that does not parse or
// lacks any of its fixed keys in their order or whose values are not the
// report's, CSV whose header is not those keys or whose rows have other than
// one cell a key, or a batch whose output does not have one row (or object)
// per case.
//
// Input: byte 0 picks what is read. 'b' (or any even byte): the rest is a
// batch file. 'c' (or any odd byte): the rest is one case, the texts of the
// options in their order (shape, width, side-slope, diameter, top-width,
// top-width-depth, points, slope, n, depth, velocity, discharge) separated by
// newlines, a record "~" standing for an option not given.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "cli/batch.h"
#include "cli/case_options.h"
#include "cli/case_report.h"
#include "cli/number_digits.h"
#include "cli/report_formats.h"
#include "tests/fuzz/fuzz_failure.h"
#include "tests/fuzz/output_checks.h"

namespace {

using namespace manning_flow;
using fuzz::Fail;

void CheckReport(const CaseReport& report, int digits) {
  const std::string text = TextReport(report, digits);
  const std::string json = JsonReport(report);
  const std::string csv = CsvHeader() + CsvReport(report);
  fuzz::CheckUtf8("a text report", text);
  fuzz::CheckUtf8("a JSON report", json);
  fuzz::CheckUtf8("a CSV report", csv);
  fuzz::CheckCaseJson(json, report);
  if (fuzz::CheckReportCsv(csv) != 1) Fail("a CSV report that is not one row", csv);
}

void FuzzCase(std::string_view input, int digits) {
  CaseTexts texts;
  std::size_t option = 0;
  while (option < kCaseOptionCount && !input.empty()) {
    const std::size_t end = std::min(input.find('\n'), input.size());
    const std::string_view record = input.substr(0, end);
    if (record != "~") texts[option] = std::string(record);
    input.remove_prefix(std::min(end + 1, input.size()));
    ++option;
  }
  for (OptionSpelling spelling : {OptionSpelling::CommandLine, OptionSpelling::Column}) {
    auto read = ReadCase(texts, spelling);
    if (auto* error = std::get_if<CaseError>(&read)) {
      if (error->message.empty()) Fail("a refusal without words", "");
      fuzz::CheckUtf8("a refusal", error->message);
      CheckReport(ReportUnread(error->message), digits);
    } else {
      CheckReport(ReportCase(std::get<calc::FlowCase>(read)), digits);
    }
  }
}

// What a batch writes in `format`, through a file in memory, and the number
// of its rows after the header; nothing for a file refused.
std::optional<std::string> BatchOutput(std::string_view input, Format format, int digits,
                                       std::size_t& rows) {
  TextSource source(input);
  CsvReader reader(source);
  auto header = ReadBatchHeader(reader);
  if (auto* error = std::get_if<BatchError>(&header)) {
    fuzz::CheckUtf8("a refused file's message", error->message);
    return std::nullopt;
  }
  const int fd = ::memfd_create("batch", MFD_CLOEXEC);
  if (fd < 0) std::abort();
  {
    OutputSink sink(fd, "memory");
    WriteBatch(reader, std::get<std::vector<CaseOption>>(header), {format, digits, true}, sink);
  }
  std::string out(static_cast<std::size_t>(::lseek(fd, 0, SEEK_END)), '\0');
  if (::pread(fd, out.data(), out.size(), 0) != static_cast<ssize_t>(out.size())) std::abort();
  ::close(fd);
  // Every row that is not blank is a case, read or not.
  TextSource again(input);
  CsvReader counter(again);
  rows = 0;
  while (!std::holds_alternative<CsvEnd>(counter.Next())) ++rows;
  --rows;
  return out;
}

void FuzzBatch(std::string_view input, int digits) {
  for (Format format : {Format::Text, Format::Json, Format::Csv}) {
    std::size_t cases = 0;
    const std::optional<std::string> written = BatchOutput(input, format, digits, cases);
    if (!written) return;
    const std::string& out = *written;
    fuzz::CheckUtf8("a batch output", out);
    if (format == Format::Json) fuzz::CheckBatchJson(out, cases);
    if (format == Format::Csv && fuzz::CheckReportCsv(out) != cases) {
      Fail("a batch output without one row per case", out);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  // The first byte picks a case or a batch, and the digits of the text.
  const int digits = kFewestDigits + (data[0] / 2) % (kMostDigits - kFewestDigits + 1);
  if (data[0] % 2 == 0) {
    FuzzBatch(input, digits);
  } else {
    FuzzCase(input, digits);
  }
  return 0;
}
