#include "files/file_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace files {
namespace {

// Symbolic links followed before the path is taken as a loop, as the
// kernel's own limit.
constexpr int kMostLinks = 40;

std::optional<std::string> LinkText(const std::string& path) {
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t got = ::readlink(path.c_str(), buffer.data(), buffer.size());
    if (got < 0) return std::nullopt;
    if (static_cast<std::size_t>(got) < buffer.size()) {
      return std::string(buffer.data(), static_cast<std::size_t>(got));
    }
    buffer.resize(buffer.size() * 2);
  }
}

// The descriptor of this process that `path` names, as /dev/fd/1 and
// /proc/self/fd/1 do.
std::optional<int> OwnDescriptor(const std::string& path) {
  const std::string prefixes[] = {"/dev/fd/", "/proc/self/fd/",
                                  "/proc/" + std::to_string(::getpid()) + "/fd/"};
  for (const std::string& prefix : prefixes) {
    if (path.rfind(prefix, 0) != 0) continue;
    const std::string number = path.substr(prefix.size());
    if (number.empty() || number.size() > 9 ||
        number.find_first_not_of("0123456789") != std::string::npos) {
      return std::nullopt;
    }
    return std::stoi(number);
  }
  return std::nullopt;
}

struct Followed {
  std::string path;               // with every link followed
  std::optional<int> descriptor;  // where the way led to one of our own
  int error = 0;                  // ELOOP for a loop of links
};

// `path` with each symbolic link at its end followed. A link to one of the
// process's descriptors (/dev/stdout is one to /proc/self/fd/1) is not
// followed further: what the kernel shows as its text is not always a path
// ("pipe:[1234]").
Followed Follow(std::string path) {
  for (int links = 0; links < kMostLinks; ++links) {
    if (const std::optional<int> descriptor = OwnDescriptor(path)) return {path, descriptor};
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return {path, std::nullopt};
    const std::optional<std::string> text = LinkText(path);
    if (!text || text->empty()) return {path, std::nullopt};
    if ((*text)[0] == '/' || path.find('/') == std::string::npos) {
      path = *text;
    } else {
      path = FolderOf(path) + "/" + *text;
    }
  }
  return {path, std::nullopt, ELOOP};
}

// Why no file can be made at `path`, which does not exist: the nearest part
// of its way that exists tells whether a folder is missing or a file stands
// where a folder should.
FileError NoFolderFor(const std::string& path) {
  const std::string folder = FolderOf(path);
  std::string existing = folder;
  struct stat info {};
  while (::stat(existing.c_str(), &info) != 0) {
    const std::string up = FolderOf(existing);
    if (up == existing) break;
    existing = up;
  }
  if (::stat(existing.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) {
    return {Fault::kUnderAFile, existing};
  }
  return {Fault::kFolderMissing, folder};
}

}  // namespace

std::string FolderOf(const std::string& path) {
  std::string::size_type end = path.find_last_not_of('/');
  if (end == std::string::npos) return path.empty() ? "." : "/";
  const std::string::size_type slash = path.rfind('/', end);
  if (slash == std::string::npos) return ".";
  end = path.find_last_not_of('/', slash);
  return end == std::string::npos ? "/" : path.substr(0, end + 1);
}

std::variant<Target, FileError> FindTarget(const std::string& path) {
  const Followed followed = Follow(path);
  if (followed.error != 0) return FileError{Fault::kOpen, path, followed.error};
  if (followed.descriptor) {
    if (::fcntl(*followed.descriptor, F_GETFD) == -1) {
      return FileError{Fault::kOpen, path, EBADF};
    }
    Target own{Target::Kind::kDescriptor, path};
    own.descriptor = *followed.descriptor;
    return own;
  }
  const std::string& target = followed.path;

  if (target.empty()) return FileError{Fault::kOpen, path, ENOENT};
  struct stat info {};
  if (::stat(target.c_str(), &info) != 0) {
    const int error = errno;
    if (target.back() == '/' && (error == ENOENT || error == ENOTDIR)) {
      // A name ending in "/" is a folder's, which is never made here.
      const std::string named = target.substr(0, target.find_last_not_of('/') + 1);
      if (::stat(named.c_str(), &info) == 0) return FileError{Fault::kUnderAFile, named};
      return FileError{Fault::kFolderMissing, named};
    }
    if (error == ENOTDIR) return NoFolderFor(target);
    if (error != ENOENT) return FileError{Fault::kOpen, path, error};
    struct stat folder {};
    if (::stat(FolderOf(target).c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) {
      return NoFolderFor(target);
    }
    return Target{Target::Kind::kNew, target};
  }
  if (S_ISREG(info.st_mode)) {
    return Target{Target::Kind::kRegular, target, info.st_mode & 07777, info.st_uid, info.st_gid};
  }
  if (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode)) return Target{Target::Kind::kStream, target};
  if (S_ISDIR(info.st_mode)) return FileError{Fault::kFolder, path};
  if (S_ISBLK(info.st_mode)) return FileError{Fault::kBlockDevice, path};
  if (S_ISSOCK(info.st_mode)) return FileError{Fault::kSocket, path};
  return FileError{Fault::kNotAFile, path};
}

std::optional<FileError> CheckTarget(const std::string& path) {
  std::variant<Target, FileError> target = FindTarget(path);
  if (FileError* error = std::get_if<FileError>(&target)) return std::move(*error);
  return std::nullopt;
}

}  // namespace files
