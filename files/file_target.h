#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <variant>

#include "files/file_error.h"

// What a path names for writing, found before anything is written.
namespace files {

struct Target {
  enum class Kind {
    kNew,      // nothing there yet: a file is made
    kRegular,  // a file, replaced whole
    kStream,   // a pipe or a character device: written in place, never replaced
    // One of the process's own open descriptors, named as /dev/stdout,
    // /dev/fd/N or /proc/self/fd/N: written as it is, as "-" writes
    // standard output, whatever it is open on.
    kDescriptor,
  };
  Kind kind;
  // The path written: the one given with every symbolic link followed, so
  // that a link is written through to its file and stays a link.
  std::string path;
  // A replaced file's mode and owner, which the new file keeps.
  mode_t mode = 0;
  uid_t owner = 0;
  gid_t group = 0;
  int descriptor = -1;  // for kDescriptor
};

// The target of `path`, or why it cannot be written: a path under a missing
// folder or a file, a folder, a block device or a socket.
std::variant<Target, FileError> FindTarget(const std::string& path);

// Why `path` cannot be written, if it cannot; nothing is opened or made.
std::optional<FileError> CheckTarget(const std::string& path);

// The folder a path's file is in: "." for a bare name.
std::string FolderOf(const std::string& path);

}  // namespace files
