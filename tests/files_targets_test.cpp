// What the output file does with what is at its path: streams and the
// process's own descriptors written in place, a folder, a block device and
// a socket refused without being opened, and a path that cannot hold a file
// named with its cause.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <future>
#include <string>
#include <variant>
#include <vector>

#include "files/file_target.h"
#include "files/output_file.h"
#include "files/system_calls.h"
#include "files_fixture.h"

namespace {

using files::Fault;
using files::FileError;
using files::OutputFile;

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// Counts every open the writer makes.
int opens = 0;
int CountedOpen(const char* path, int flags, mode_t mode) {
  ++opens;
  return files::StandardSystemCalls().open(path, flags, mode);
}

class TargetsTest : public FilesTest {
 protected:
  // A device node of the test's own, so that no device of the system is
  // ever at stake.
  void MakeNode(const std::string& name, mode_t kind, unsigned major, unsigned minor) {
    if (::mknod(Path(name).c_str(), kind | 0666, makedev(major, minor)) != 0) {
      GTEST_SKIP() << "no device nodes here: " << std::strerror(errno);
    }
  }
};

TEST_F(TargetsTest, APipeAndACharacterDeviceAreWrittenInPlaceAsStreams) {
  ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
  std::future<std::string> read =
      std::async(std::launch::async, [this] { return ReadFile(Path("pipe")); });
  ASSERT_EQ(files::SaveFile(Path("pipe"), "depth,discharge\n1.5,200\n"), std::nullopt);
  EXPECT_EQ(read.get(), "depth,discharge\n1.5,200\n");
  EXPECT_TRUE(S_ISFIFO(Status(Path("pipe")).st_mode));

  MakeNode("null", S_IFCHR, 1, 3);
  ASSERT_EQ(files::SaveFile(Path("null"), "lost"), std::nullopt);
  const struct stat null = Status(Path("null"));
  EXPECT_TRUE(S_ISCHR(null.st_mode));
  EXPECT_EQ(null.st_rdev, makedev(1, 3));
  EXPECT_EQ(Listing(folder_), (std::vector<std::string>{"null", "pipe"}));
}

TEST_F(TargetsTest, AFullDeviceSaysSoAndStaysADevice) {
  MakeNode("full", S_IFCHR, 1, 7);
  const std::optional<FileError> error = files::SaveFile(Path("full"), std::string(70000, 'x'));
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->fault, Fault::kWrite);
  EXPECT_EQ(error->Words(Quoted),
            Quoted(Path("full")) + " could not be written: No space left on device");
  const struct stat full = Status(Path("full"));
  EXPECT_TRUE(S_ISCHR(full.st_mode));
  EXPECT_EQ(full.st_rdev, makedev(1, 7));
  EXPECT_EQ(Listing(folder_), std::vector<std::string>{"full"});
}

TEST_F(TargetsTest, AFolderABlockDeviceAndASocketAreRefusedUnopened) {
  ASSERT_EQ(::mkdir(Path("plots").c_str(), 0755), 0);
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socket_path = Path("socket");
  ASSERT_LT(socket_path.size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, socket_path.c_str());
  ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  MakeNode("disk", S_IFBLK, 7, 0);
  ASSERT_EQ(::symlink("disk", Path("link to disk").c_str()), 0);

  const struct {
    const char* name;
    Fault fault;
    const char* words;
  } cases[] = {
      {"plots", Fault::kFolder, " is a folder, not a file"},
      {"socket", Fault::kSocket, " is a socket, not a file"},
      {"disk", Fault::kBlockDevice, " is a block device, not a file"},
      {"link to disk", Fault::kBlockDevice, " is a block device, not a file"},
  };
  files::SystemCallsInUse().open = CountedOpen;
  opens = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::variant<OutputFile, FileError> opened = OutputFile::Open(Path(c.name));
    ASSERT_TRUE(std::holds_alternative<FileError>(opened));
    const FileError& error = std::get<FileError>(opened);
    EXPECT_EQ(error.fault, c.fault);
    EXPECT_EQ(error.Words(Quoted), Quoted(Path(c.name)) + c.words);
    EXPECT_EQ(files::CheckTarget(Path(c.name))->fault, c.fault);
  }
  EXPECT_EQ(opens, 0);
  ::close(listener);
  EXPECT_TRUE(S_ISBLK(Status(Path("disk")).st_mode));
  EXPECT_TRUE(Listing(Path("plots")).empty());
  EXPECT_EQ(Listing(folder_),
            (std::vector<std::string>{"disk", "link to disk", "plots", "socket"}));
}

TEST_F(TargetsTest, APathThatCannotHoldAFileIsNamedWithItsCauseAndLeavesNothing) {
  WriteFile(Path("notes.txt"), "notes");
  const struct {
    std::string path;
    Fault fault;
    std::string words;
  } cases[] = {
      {Path("missing/deeper/plot.svg"), Fault::kFolderMissing,
       "the folder " + Quoted(Path("missing/deeper")) + " does not exist"},
      {Path("notes.txt/plot.svg"), Fault::kUnderAFile,
       Quoted(Path("notes.txt")) + " is a file, not a folder"},
      {Path("notes.txt/sub/plot.svg"), Fault::kUnderAFile,
       Quoted(Path("notes.txt")) + " is a file, not a folder"},
      {Path("notes.txt/"), Fault::kUnderAFile,
       Quoted(Path("notes.txt")) + " is a file, not a folder"},
      {Path("plot.svg/"), Fault::kFolderMissing,
       "the folder " + Quoted(Path("plot.svg")) + " does not exist"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const std::optional<FileError> error = files::SaveFile(c.path, "<svg/>");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->fault, c.fault);
    EXPECT_EQ(error->Words(Quoted), c.words);
    EXPECT_EQ(Listing(folder_), std::vector<std::string>{"notes.txt"});
    EXPECT_EQ(ReadFile(Path("notes.txt")), "notes");
  }
}

TEST_F(TargetsTest, StandardOutputIsAStreamThatStaysOpen) {
  OutputFile out = OutputFile::StandardOutput();
  EXPECT_TRUE(out.is_stream());
  EXPECT_EQ(out.path(), "-");
  EXPECT_EQ(out.Write(""), std::nullopt);
  EXPECT_EQ(out.Commit(), std::nullopt);
  EXPECT_NE(::fcntl(STDOUT_FILENO, F_GETFD), -1);
}

TEST_F(TargetsTest, ADescriptorOfTheProcessIsWrittenAsItIsOpen) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const std::string number = std::to_string(ends[1]);
  ASSERT_EQ(::symlink(("/proc/self/fd/" + number).c_str(), Path("link").c_str()), 0);
  for (const std::string& name : {"/dev/fd/" + number, "/proc/self/fd/" + number, Path("link")}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(files::SaveFile(name, "row\n"), std::nullopt);
    char got[8] = {};
    EXPECT_EQ(::read(ends[0], got, sizeof got), 4);
    EXPECT_STREQ(got, "row\n");
    // The descriptor is the process's: it stays open for the next write.
    EXPECT_NE(::fcntl(ends[1], F_GETFD), -1);
  }
  ::close(ends[0]);
  ::close(ends[1]);
  const std::optional<FileError> closed = files::CheckTarget("/dev/fd/" + number);
  ASSERT_TRUE(closed.has_value());
  EXPECT_EQ(closed->error_number, EBADF);
  EXPECT_EQ(Listing(folder_), std::vector<std::string>{"link"});
}

TEST(FileErrorWords, EachStepsFailureSaysWhatWasNotWritten) {
  const auto words = [](Fault fault) { return FileError{fault, "r.pdf", EIO}.Words(Quoted); };
  for (const Fault fault : {Fault::kOpen, Fault::kWrite, Fault::kFlush, Fault::kRename}) {
    EXPECT_EQ(words(fault), "\"r.pdf\" could not be written: Input/output error");
  }
  EXPECT_EQ(words(Fault::kFlushFolder),
            "\"r.pdf\" was written, but its folder could not be flushed to the disk: "
            "Input/output error");
}

}  // namespace
