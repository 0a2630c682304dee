#include "files/file_error.h"

#include <system_error>

namespace files {

std::string FileError::Words(const std::function<std::string(const std::string&)>& quote) const {
  const std::string named = quote(path);
  // The C library's words for the error, as strerror gives them.
  const std::string cause = std::generic_category().message(error_number);
  switch (fault) {
    case Fault::kFolderMissing:
      return "the folder " + named + " does not exist";
    case Fault::kUnderAFile:
      return named + " is a file, not a folder";
    case Fault::kFolder:
      return named + " is a folder, not a file";
    case Fault::kBlockDevice:
      return named + " is a block device, not a file";
    case Fault::kSocket:
      return named + " is a socket, not a file";
    case Fault::kNotAFile:
      return named + " is not a file";
    case Fault::kOpen:
    case Fault::kWrite:
    case Fault::kFlush:
    case Fault::kRename:
      return named + " could not be written: " + cause;
    case Fault::kFlushFolder:
      return named + " was written, but its folder could not be flushed to the disk: " + cause;
  }
  return named + " could not be written";
}

}  // namespace files
