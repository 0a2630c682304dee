#pragma once

#include <functional>
#include <string>

namespace files {

// Why a file was not written.
enum class Fault {
  // The path cannot name a new file:
  kFolderMissing,  // its folder does not exist
  kUnderAFile,     // a part of the way to it is a file, not a folder
  // The path names something that is never replaced nor written:
  kFolder,
  kBlockDevice,
  kSocket,
  kNotAFile,  // anything else that is neither a file nor a stream
  // A step of the writing failed, with its error number; the file that was
  // there before is as it was:
  kOpen,
  kWrite,
  kFlush,
  kRename,
  // The file is written and in place, but its folder's entry may not be on
  // the disk yet.
  kFlushFolder,
};

struct FileError {
  Fault fault;
  // What the words name: the file as it was given, or for kFolderMissing
  // and kUnderAFile the part of its path at fault.
  std::string path;
  int error_number = 0;

  // The reason in plain words, starting in lower case and without a full
  // stop, so that a message can go on or begin with it: `quote` gives a
  // path as the caller's messages show one.
  std::string Words(const std::function<std::string(const std::string&)>& quote) const;
};

}  // namespace files
