#include "files/file_target.h"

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

// `path` with each symbolic link at its end followed, or the error number
// of a loop of them.
std::variant<std::string, int> Followed(std::string path) {
  for (int links = 0; links < kMostLinks; ++links) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    const std::optional<std::string> text = LinkText(path);
    if (!text || text->empty()) return path;
    if ((*text)[0] == '/' || path.find('/') == std::string::npos) {
      path = *text;
    } else {
      path = FolderOf(path) + "/" + *text;
    }
  }
  return ELOOP;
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
  const std::variant<std::string, int> followed = Followed(path);
  if (const int* error = std::get_if<int>(&followed)) return FileError{Fault::kOpen, path, *error};
  const std::string& target = std::get<std::string>(followed);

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
