#include "cli/report_program_path.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace manning_flow {

ReportProgramSearch FindReportProgram(const std::string& program_folder,
                                      const std::string& from_bin) {
  namespace fs = std::filesystem;
  const fs::path folder(program_folder);
  ReportProgramSearch search;
  for (const fs::path& candidate :
       {folder / kReportProgramName, (folder / from_bin / kReportProgramName).lexically_normal()}) {
    search.looked.push_back(candidate.string());
    std::error_code error;
    if (fs::is_regular_file(candidate, error) && access(candidate.c_str(), X_OK) == 0) {
      search.found = candidate.string();
      break;
    }
  }
  return search;
}

std::optional<std::string> RunningProgramFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || !program.has_parent_path()) return std::nullopt;
  return program.parent_path().string();
}

}  // namespace manning_flow
