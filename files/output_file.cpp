#include "files/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>

#include "files/file_target.h"
#include "files/system_calls.h"
#include "files/unfinished_files.h"

namespace files {
namespace {

// New names tried before giving up, each a random one that no other save
// is likely to have taken.
constexpr int kNameTries = 64;
// Kept from the file's own name in the new file's, so that the new name
// stays under the 255 bytes a name may have.
constexpr std::size_t kNameKept = 200;

// The mode a file made by open(2) with 0666 gets: 0666 less the umask, read
// without changing it (umask(2) could only read it by setting it, under any
// other thread of the window).
mode_t NewFileMode() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("Umask:", 0) == 0) {
      return 0666 & ~static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
    }
  }
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return 0666 & ~mask;
}

// A new name beside `target`, hidden, that tells whose file it is:
// ".report.pdf.3f9c04e1a2b7d650".
std::string NameBeside(const std::string& target) {
  const std::string::size_type slash = target.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  static thread_local std::mt19937_64 random{std::random_device{}()};
  char suffix[24];
  std::snprintf(suffix, sizeof suffix, ".%016" PRIx64, static_cast<std::uint64_t>(random()));
  return folder + "." + name.substr(0, kNameKept) + suffix;
}

int CloseFile(int& fd) {
  const int result = fd >= 0 ? ::close(fd) : 0;
  fd = -1;
  return result;
}

}  // namespace

std::variant<OutputFile, FileError> OutputFile::Open(const std::string& path) {
  std::variant<Target, FileError> found = FindTarget(path);
  if (FileError* error = std::get_if<FileError>(&found)) return std::move(*error);
  const Target& target = std::get<Target>(found);
  const SystemCalls& calls = SystemCallsInUse();

  if (target.kind == Target::Kind::kDescriptor) return Stream(target.descriptor, path);
  OutputFile file;
  file.path_ = path;
  file.target_ = target.path;
  file.owns_fd_ = true;
  if (target.kind == Target::Kind::kStream) {
    file.fd_ = calls.open(target.path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY, 0);
    if (file.fd_ < 0) return FileError{Fault::kOpen, path, errno};
    return file;
  }
  if (target.kind == Target::Kind::kRegular) {
    file.mode_ = target.mode;
    // Only root can give a file to someone else; any other user's new file
    // is their own, as a file they write anew would be.
    if (::geteuid() == 0) {
      file.owner_ = target.owner;
      file.group_ = target.group;
    }
  } else {
    file.mode_ = NewFileMode();
  }
  int error = EEXIST;
  for (int tries = 0; tries < kNameTries && error == EEXIST; ++tries) {
    std::string name = NameBeside(target.path);
    file.fd_ = calls.open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file.fd_ >= 0) {
      file.temporary_ = std::move(name);
      file.unfinished_ = RememberUnfinished(file.temporary_);
      return file;
    }
    error = errno;
  }
  return FileError{Fault::kOpen, path, error};
}

OutputFile OutputFile::StandardOutput() { return Stream(STDOUT_FILENO, "-"); }

OutputFile OutputFile::Stream(int fd, std::string name) {
  OutputFile file;
  file.path_ = std::move(name);
  file.fd_ = fd;
  return file;
}

OutputFile::OutputFile(OutputFile&& other) noexcept { *this = std::move(other); }

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
  if (this == &other) return *this;
  Discard();
  path_ = std::move(other.path_);
  target_ = std::move(other.target_);
  temporary_ = std::move(other.temporary_);
  fd_ = other.fd_;
  owns_fd_ = other.owns_fd_;
  mode_ = other.mode_;
  owner_ = other.owner_;
  group_ = other.group_;
  failure_ = std::move(other.failure_);
  done_ = other.done_;
  completed_ = other.completed_;
  unfinished_ = other.unfinished_;
  other.unfinished_ = -1;
  other.temporary_.clear();
  other.fd_ = -1;
  other.owns_fd_ = false;
  return *this;
}

OutputFile::~OutputFile() { Discard(); }

void OutputFile::Discard() {
  if (owns_fd_) CloseFile(fd_);
  fd_ = -1;
  if (!temporary_.empty() && !done_) ::unlink(temporary_.c_str());
  temporary_.clear();
  ForgetUnfinished(unfinished_);
  unfinished_ = -1;
}

FileError OutputFile::Fail(Fault fault, int error_number) {
  failure_ = FileError{fault, path_, error_number};
  const FileError error = *failure_;
  // The old file stays as it was: the new one goes at once, not only when
  // this object does.
  if (fault != Fault::kFlushFolder) Discard();
  return error;
}

std::optional<FileError> OutputFile::Write(std::string_view bytes) {
  if (failure_) return failure_;
  if (done_ || fd_ < 0) return Fail(Fault::kWrite, EBADF);
  const SystemCalls& calls = SystemCallsInUse();
  while (!bytes.empty()) {
    const ssize_t written = calls.write(fd_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return Fail(Fault::kWrite, errno);
    }
    // write(2) writes nothing only when it cannot go on, as on a full
    // device that does not say so.
    if (written == 0) return Fail(Fault::kWrite, ENOSPC);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return std::nullopt;
}

std::optional<FileError> OutputFile::Complete() {
  if (failure_) return failure_;
  if (done_ || completed_ || is_stream()) return std::nullopt;
  // The owner first: giving a file away clears its set-user-ID bits, which
  // the mode then puts back.
  if (owner_ && ::fchown(fd_, *owner_, group_) != 0) return Fail(Fault::kWrite, errno);
  if (::fchmod(fd_, mode_) != 0) return Fail(Fault::kWrite, errno);
  if (SystemCallsInUse().flush(fd_) != 0) return Fail(Fault::kFlush, errno);
  // close(2) is where some file systems say a write failed.
  if (CloseFile(fd_) != 0) return Fail(Fault::kFlush, errno);
  completed_ = true;
  return std::nullopt;
}

std::optional<FileError> OutputFile::Commit() {
  if (failure_) return failure_;
  if (done_) return std::nullopt;
  if (is_stream()) {
    done_ = true;
    if (owns_fd_ && CloseFile(fd_) != 0) return Fail(Fault::kFlush, errno);
    return std::nullopt;
  }
  if (std::optional<FileError> error = Complete()) return error;
  const SystemCalls& calls = SystemCallsInUse();
  if (calls.rename(temporary_.c_str(), target_.c_str()) != 0) return Fail(Fault::kRename, errno);
  done_ = true;
  ForgetUnfinished(unfinished_);
  unfinished_ = -1;
  // Without this, a crash could bring the old file back even though the
  // new one was said to be saved.
  int folder = calls.open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (folder < 0) return Fail(Fault::kFlushFolder, errno);
  const int flushed = calls.flush_folder(folder);
  const int error = errno;
  CloseFile(folder);
  if (flushed != 0) return Fail(Fault::kFlushFolder, error);
  return std::nullopt;
}

std::optional<FileError> SaveFile(const std::string& path, std::string_view bytes) {
  std::variant<OutputFile, FileError> opened = OutputFile::Open(path);
  if (FileError* error = std::get_if<FileError>(&opened)) return std::move(*error);
  OutputFile& file = std::get<OutputFile>(opened);
  if (std::optional<FileError> error = file.Write(bytes)) return error;
  return file.Commit();
}

}  // namespace files
