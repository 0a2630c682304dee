// The output file's replacement of a regular file: whole or not at all,
// whatever step fails or when a signal ends the program, keeping the old
// file's mode and owner, and through a symbolic link.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <variant>
#include <vector>

#include "files/output_file.h"
#include "files/system_calls.h"
#include "files/unfinished_files.h"
#include "files_fixture.h"

namespace {

using files::Fault;
using files::FileError;
using files::OutputFile;

const std::string kOld = "the earlier report, 1.25 ft deep\n";
const std::string kNew = "a new report, longer than the old one: 2.5 ft deep\n";

// The standard calls, for the fakes that fail only some calls.
const files::SystemCalls kStandard = files::StandardSystemCalls();

// Each step made to fail with its own error: the file's bytes land on the
// disk only partly, as on a disk that fills up.
struct FailedStep {
  const char* name;
  void (*make_fail)(files::SystemCalls& calls);
  Fault fault;
  int error_number;
};

const FailedStep kFailedSteps[] = {
    {"open",
     [](files::SystemCalls& calls) {
       calls.open = [](const char* path, int flags, mode_t mode) {
         if ((flags & O_CREAT) == 0) return kStandard.open(path, flags, mode);
         errno = EACCES;
         return -1;
       };
     },
     Fault::kOpen, EACCES},
    {"write",
     [](files::SystemCalls& calls) {
       calls.write = [](int fd, const void* bytes, std::size_t size) -> ssize_t {
         // A few bytes go, then the disk is full.
         if (size > 7) return kStandard.write(fd, bytes, 7);
         errno = ENOSPC;
         return -1;
       };
     },
     Fault::kWrite, ENOSPC},
    {"flush",
     [](files::SystemCalls& calls) {
       calls.flush = [](int) {
         errno = EIO;
         return -1;
       };
     },
     Fault::kFlush, EIO},
    {"rename",
     [](files::SystemCalls& calls) {
       calls.rename = [](const char*, const char*) {
         errno = EXDEV;
         return -1;
       };
     },
     Fault::kRename, EXDEV},
};

// Writes kNew to `path` in chunks, as a batch streams its rows.
std::optional<FileError> StreamNew(const std::string& path) {
  std::variant<OutputFile, FileError> opened = OutputFile::Open(path);
  if (FileError* error = std::get_if<FileError>(&opened)) return *error;
  OutputFile& file = std::get<OutputFile>(opened);
  for (std::size_t at = 0; at < kNew.size(); at += 10) {
    if (auto error = file.Write(std::string_view(kNew).substr(at, 10))) return error;
  }
  return file.Commit();
}

using OutputFileTest = FilesTest;

TEST_F(OutputFileTest, AStepThatFailsLeavesTheOldFileAsItWasAndNoOtherFile) {
  for (const FailedStep& step : kFailedSteps) {
    SCOPED_TRACE(step.name);
    const std::string path = Path("report.txt");
    WriteFile(path, kOld);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    files::SystemCallsInUse() = kStandard;
    step.make_fail(files::SystemCallsInUse());

    const std::optional<FileError> error = StreamNew(path);
    files::SystemCallsInUse() = kStandard;
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->fault, step.fault);
    EXPECT_EQ(error->error_number, step.error_number);
    EXPECT_EQ(error->path, path);
    EXPECT_EQ(ReadFile(path), kOld);
    EXPECT_EQ(Status(path).st_mode & 07777, 0640u);
    EXPECT_EQ(Listing(folder_), std::vector<std::string>{"report.txt"});
  }
}

TEST_F(OutputFileTest, AFolderThatCannotBeFlushedIsToldWithTheNewFileWholeInPlace) {
  const std::string path = Path("report.txt");
  WriteFile(path, kOld);
  files::SystemCallsInUse().flush_folder = [](int) {
    errno = EIO;
    return -1;
  };
  const std::optional<FileError> error = StreamNew(path);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->fault, Fault::kFlushFolder);
  EXPECT_EQ(ReadFile(path), kNew);
  EXPECT_EQ(Listing(folder_), std::vector<std::string>{"report.txt"});
}

TEST_F(OutputFileTest, NothingIsReplacedUntilCommitAndAFileNotCommittedGoes) {
  const std::string path = Path("rows.csv");
  WriteFile(path, kOld);
  {
    std::variant<OutputFile, FileError> opened = OutputFile::Open(path);
    ASSERT_TRUE(std::holds_alternative<OutputFile>(opened));
    ASSERT_EQ(std::get<OutputFile>(opened).Write(kNew), std::nullopt);
    // The new file is beside the old one under a hidden name, which only
    // its owner can read while it is written.
    const std::vector<std::string> names = Listing(folder_);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].rfind(".rows.csv.", 0), 0u) << names[0];
    EXPECT_EQ(Status(Path(names[0])).st_mode & 07777, 0600u);
    EXPECT_EQ(ReadFile(path), kOld);
  }
  EXPECT_EQ(ReadFile(path), kOld);
  EXPECT_EQ(Listing(folder_), std::vector<std::string>{"rows.csv"});
}

TEST_F(OutputFileTest, ACompletedFileIsOnTheDiskBesideTheOldOneUntilCommit) {
  const std::string path = Path("report.pdf");
  WriteFile(path, kOld);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  std::variant<OutputFile, FileError> opened = OutputFile::Open(path);
  ASSERT_TRUE(std::holds_alternative<OutputFile>(opened));
  OutputFile& file = std::get<OutputFile>(opened);
  ASSERT_EQ(file.Write(kNew), std::nullopt);
  ASSERT_EQ(file.Complete(), std::nullopt);
  const std::vector<std::string> names = Listing(folder_);
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(ReadFile(Path(names[0])), kNew);
  EXPECT_EQ(Status(Path(names[0])).st_mode & 07777, 0640u);
  EXPECT_EQ(ReadFile(path), kOld);
  // Commit has only to put it in place.
  files::SystemCallsInUse().flush = [](int) {
    errno = EIO;
    return -1;
  };
  ASSERT_EQ(file.Commit(), std::nullopt);
  EXPECT_EQ(ReadFile(path), kNew);
  EXPECT_EQ(Listing(folder_), std::vector<std::string>{"report.pdf"});
}

TEST_F(OutputFileTest, ASignalThatEndsTheProgramMidWriteRemovesTheNewFile) {
  const std::string path = Path("rows.csv");
  WriteFile(path, kOld);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    files::RemoveUnfinishedFilesOnSignals();
    std::variant<OutputFile, FileError> opened = OutputFile::Open(path);
    if (std::holds_alternative<OutputFile>(opened)) {
      (void)std::get<OutputFile>(opened).Write(kNew);
      std::raise(SIGTERM);
    }
    ::_exit(3);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_EQ(ReadFile(path), kOld);
  EXPECT_EQ(Listing(folder_), std::vector<std::string>{"rows.csv"});
}

TEST_F(OutputFileTest, AReplacedFileKeepsItsModeAndOwner) {
  const std::string path = Path("report.pdf");
  WriteFile(path, kOld);
  ASSERT_EQ(::chmod(path.c_str(), 0604), 0);
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(path.c_str(), 1234, 5678), 0);
  }
  ASSERT_EQ(files::SaveFile(path, kNew), std::nullopt);
  EXPECT_EQ(ReadFile(path), kNew);
  const struct stat info = Status(path);
  EXPECT_EQ(info.st_mode & 07777, 0604u);
  if (root) {
    EXPECT_EQ(info.st_uid, 1234u);
    EXPECT_EQ(info.st_gid, 5678u);
  }
}

TEST_F(OutputFileTest, ANewFileHasTheModeTheUmaskLeaves) {
  const mode_t mask = ::umask(027);
  const std::optional<FileError> error = files::SaveFile(Path("new.txt"), kNew);
  ::umask(mask);
  ASSERT_EQ(error, std::nullopt);
  EXPECT_EQ(ReadFile(Path("new.txt")), kNew);
  EXPECT_EQ(Status(Path("new.txt")).st_mode & 07777, 0640u);
}

TEST_F(OutputFileTest, ALinkIsWrittenThroughToItsFileAndStaysALink) {
  ASSERT_EQ(::mkdir(Path("links").c_str(), 0755), 0);
  ASSERT_EQ(::mkdir(Path("files").c_str(), 0755), 0);
  WriteFile(Path("files/report.pdf"), kOld);
  ASSERT_EQ(::symlink("../files/report.pdf", Path("links/report.pdf").c_str()), 0);
  // A link to a link, and one to a file not made yet.
  ASSERT_EQ(::symlink("report.pdf", Path("links/again.pdf").c_str()), 0);
  ASSERT_EQ(::symlink(Path("files/later.pdf").c_str(), Path("links/later.pdf").c_str()), 0);

  ASSERT_EQ(files::SaveFile(Path("links/again.pdf"), kNew), std::nullopt);
  ASSERT_EQ(files::SaveFile(Path("links/later.pdf"), "later"), std::nullopt);
  EXPECT_TRUE(S_ISLNK(Status(Path("links/report.pdf")).st_mode));
  EXPECT_TRUE(S_ISLNK(Status(Path("links/again.pdf")).st_mode));
  EXPECT_TRUE(S_ISLNK(Status(Path("links/later.pdf")).st_mode));
  EXPECT_EQ(ReadFile(Path("files/report.pdf")), kNew);
  EXPECT_EQ(ReadFile(Path("files/later.pdf")), "later");
  EXPECT_EQ(Listing(Path("links")),
            (std::vector<std::string>{"again.pdf", "later.pdf", "report.pdf"}));
  EXPECT_EQ(Listing(Path("files")), (std::vector<std::string>{"later.pdf", "report.pdf"}));
}

TEST_F(OutputFileTest, WritesANameThatIsNotAsciiAndAgainOverIt) {
  const std::string path = Path(
      "Bericht Gr\xc3\xb6\xc3\x9f"
      "e \xc3\xb6.svg");
  ASSERT_EQ(files::SaveFile(path, "<svg>\xc3\xb6</svg>"), std::nullopt);
  EXPECT_EQ(ReadFile(path), "<svg>\xc3\xb6</svg>");
  ASSERT_EQ(files::SaveFile(path, "again"), std::nullopt);
  EXPECT_EQ(ReadFile(path), "again");
  EXPECT_EQ(Listing(folder_).size(), 1u);
}

}  // namespace
