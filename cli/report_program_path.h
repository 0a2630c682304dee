#pragma once

#include <optional>
#include <string>
#include <vector>

// Where manning-flow finds manning-flow-report, the program that draws its
// reports: beside itself in the build tree, in the libexec folder of the
// prefix it is installed in. Both are found from the folder of the running
// program, so a prefix moved whole (a package, a test's install) still
// finds its own report program and never another's.
namespace manning_flow {

inline constexpr const char* kReportProgramName = "manning-flow-report";

struct ReportProgramSearch {
  std::optional<std::string> found;  // the first executable file of `looked`
  std::vector<std::string> looked;   // every path tried, in order
};

// Looks for the report program from `program_folder`, the folder of the
// running manning-flow: first beside it, then at `from_bin` (the install's
// libexec folder relative to its bin folder, e.g. "../libexec").
ReportProgramSearch FindReportProgram(const std::string& program_folder,
                                      const std::string& from_bin);

// The folder of the running program (from /proc/self/exe), or nothing when
// the system does not say.
std::optional<std::string> RunningProgramFolder();

}  // namespace manning_flow
