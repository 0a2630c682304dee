#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "files/file_error.h"

namespace files {

// A file being written, whole or not at all. A new file is written beside
// the old one in the same folder (a hidden name of its own, mode 0600 until
// it is done), put on the disk, renamed over the old one, and then the
// folder is put on the disk: until Commit, the old file is as it was, and a
// failure at any step, or an OutputFile destroyed before Commit, leaves it
// whole and removes the new one. (Only the folder's flush comes after the
// rename: when it fails, the new file is in place, whole.) The new file
// takes the mode of the one it replaces, and as root its owner; a new name
// gets 0666 less the umask. A symbolic link is written through to its file
// and stays a link.
//
// A pipe or a character device (a terminal, /dev/null, /dev/full) is never
// replaced: it is written in place as a stream, and what was written to it
// stays written whatever happens next; so is one of the process's own
// descriptors (/dev/stdout, /dev/fd/3), on whatever it is open. A folder, a
// block device and a socket are refused when opened.
//
// Each failure is a FileError naming the file as it was given. A program
// of its own can have a signal remove the new files too
// (files/unfinished_files.h).
class OutputFile {
 public:
  // Opens the file for `path`: for a stream, the stream itself (a pipe
  // waits for its reader); for a file, its new version.
  static std::variant<OutputFile, FileError> Open(const std::string& path);
  // The process's standard output, as a stream named "-".
  static OutputFile StandardOutput();
  // A descriptor already open, written as a stream named `name` and left
  // open.
  static OutputFile Stream(int fd, std::string name);

  OutputFile(OutputFile&& other) noexcept;
  OutputFile& operator=(OutputFile&& other) noexcept;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  // Without a Commit, the new file is removed and the old one stays.
  ~OutputFile();

  // Adds `bytes` to the file; after a failure, nothing more is written.
  std::optional<FileError> Write(std::string_view bytes);
  // Puts what was written on the disk, so that Commit has only to put it
  // in place, which seldom fails: a run that writes two files completes
  // both before it commits either. Nothing more can be written after it.
  // Commit completes a file that is not; a stream has nothing to complete.
  std::optional<FileError> Complete();
  // Makes what was written the file; a stream is closed. After a failure,
  // or once done, a second Commit does nothing more.
  std::optional<FileError> Commit();

  // The file as it was given.
  const std::string& path() const { return path_; }
  bool is_stream() const { return temporary_.empty(); }

 private:
  OutputFile() = default;
  FileError Fail(Fault fault, int error_number);
  void Discard();

  std::string path_;       // as given, for the words of a failure
  std::string target_;     // with its links followed: the name replaced
  std::string temporary_;  // the new file beside it; empty for a stream
  int fd_ = -1;
  bool owns_fd_ = false;  // false for standard output, which stays open
  mode_t mode_ = 0;
  std::optional<uid_t> owner_;  // to be given back to a replaced file
  gid_t group_ = 0;
  std::optional<FileError> failure_;
  bool completed_ = false;  // on the disk, not yet in place
  bool done_ = false;
  int unfinished_ = -1;  // its slot among the files a signal removes
};

// Writes `bytes` as the whole of the file at `path`, as OutputFile does.
std::optional<FileError> SaveFile(const std::string& path, std::string_view bytes);

}  // namespace files
