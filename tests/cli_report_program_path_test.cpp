#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/report_program_path.h"

namespace {

namespace fs = std::filesystem;
using manning_flow::FindReportProgram;

// A prefix of its own with bin/ and libexec/, removed at the end.
class ReportProgramPath : public testing::Test {
 protected:
  void SetUp() override {
    prefix_ =
        fs::temp_directory_path() / ("report_program_path_" + std::to_string(::getpid()) + "_" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(prefix_ / "bin");
    fs::create_directories(prefix_ / "libexec");
  }
  void TearDown() override { fs::remove_all(prefix_); }

  fs::path Put(const std::string& folder, fs::perms perms) const {
    const fs::path file = prefix_ / folder / manning_flow::kReportProgramName;
    std::ofstream(file) << "#!/bin/sh\n";
    fs::permissions(file, perms);
    return file;
  }
  std::string bin() const { return (prefix_ / "bin").string(); }

  fs::path prefix_;
};

constexpr fs::perms kExecutable = fs::perms::owner_all;
constexpr fs::perms kReadable = fs::perms::owner_read | fs::perms::owner_write;

TEST_F(ReportProgramPath, BesideTheToolComesFirst) {
  const fs::path beside = Put("bin", kExecutable);
  Put("libexec", kExecutable);
  const auto search = FindReportProgram(bin(), "../libexec");
  EXPECT_EQ(search.found, beside.string());
}

TEST_F(ReportProgramPath, ThenTheLibexecFolderOfTheSamePrefix) {
  Put("bin", kReadable);  // not executable: passed over
  const fs::path installed = Put("libexec", kExecutable);
  const auto search = FindReportProgram(bin(), "../libexec");
  EXPECT_EQ(search.found, installed.string());
}

TEST_F(ReportProgramPath, SaysWhereItLookedWhenThereIsNone) {
  fs::create_directories(prefix_ / "libexec" / manning_flow::kReportProgramName);  // a folder
  const auto search = FindReportProgram(bin(), "../libexec");
  EXPECT_FALSE(search.found.has_value());
  const std::vector<std::string> looked = {
      (prefix_ / "bin" / manning_flow::kReportProgramName).string(),
      (prefix_ / "libexec" / manning_flow::kReportProgramName).string()};
  EXPECT_EQ(search.looked, looked);
}

TEST(RunningProgramFolder, IsTheFolderOfThisTest) {
  const auto folder = manning_flow::RunningProgramFolder();
  ASSERT_TRUE(folder.has_value());
  EXPECT_TRUE(fs::exists(fs::path(*folder) / "cli_tests"));
}

}  // namespace
