// Writes the report of a case read from arbitrary text through
// manning-flow's --report path (WritePdfReport, which runs the report
// program beside this one) and fails on: a crash or undefined behaviour
// (the sanitizers, in this program and, built the same way, in the report
// program, whose end by a signal or with an unexplained status is a
// finding); a report said written that is no whole PDF file; a report said
// not written without words, not in UTF-8, or that leaves a file behind.
//
// Input: the case's option texts, one a line, in the order shape, width,
// side-slope, diameter, top-width, top-width-depth, points, slope, n, depth,
// velocity, discharge; "~" stands for an option not given.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <variant>

#include "cli/case_options.h"
#include "cli/pdf_report.h"
#include "tests/fuzz/fuzz_failure.h"
#include "tests/fuzz/output_checks.h"

namespace {

namespace fs = std::filesystem;
using namespace manning_flow;
using fuzz::Fail;

// A folder of the reports' own in the temporary folder (TMPDIR, which
// tools/fuzz.sh points into its scratch folder).
const fs::path& Folder() {
  static const fs::path folder = [] {
    std::string pattern = (fs::temp_directory_path() / "manning-flow-report-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return fs::path(pattern);
  }();
  return folder;
}

bool FolderEmpty() { return fs::is_empty(Folder()); }

std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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
  std::atexit([] { fs::remove_all(Folder()); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  CaseTexts texts;
  for (std::size_t option = 0; option < kCaseOptionCount && !input.empty(); ++option) {
    const std::size_t end = std::min(input.find('\n'), input.size());
    const std::string_view record = input.substr(0, end);
    if (record != "~") texts[option] = std::string(record);
    input.remove_prefix(std::min(end + 1, input.size()));
  }
  const auto read = ReadCase(texts, OptionSpelling::CommandLine);
  if (!std::holds_alternative<calc::FlowCase>(read)) return 0;

  for (const fs::directory_entry& entry : fs::directory_iterator(Folder())) fs::remove_all(entry);
  const fs::path path = Folder() / "report.pdf";
  const auto why = WritePdfReport(std::get<calc::FlowCase>(read), {path.string(), std::nullopt});
  if (!why) {
    const std::string pdf = FileText(path);
    if (!pdf.starts_with("%PDF-") ||
        pdf.find("%%EOF", pdf.size() > 64 ? pdf.size() - 64 : 0) == std::string::npos) {
      Fail("a report said written that is no whole PDF file",
           std::to_string(pdf.size()) + " bytes");
    }
    if (std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()) != 1) {
      Fail("a report that left another file beside it", "");
    }
    return 0;
  }
  if (why->empty()) Fail("a report not written, without words", "");
  fuzz::CheckUtf8("a report's refusal", *why);
  if (why->find("ended by signal") != std::string::npos ||
      why->find("failed with status") != std::string::npos) {
    Fail("the report program failed", *why);
  }
  if (!FolderEmpty()) Fail("a report not written that left a file", *why);
  return 0;
}
