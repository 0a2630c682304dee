#pragma once

#include <sys/types.h>

#include <cstddef>

// The system calls an output file makes at each of its steps, in one table,
// so that a test can make any one of them fail: tests run as root, where no
// folder is unwritable and no disk is full.
namespace files {

struct SystemCalls {
  // Opens the new file beside the old one (and a stream in place).
  int (*open)(const char* path, int flags, mode_t mode);
  ssize_t (*write)(int fd, const void* bytes, std::size_t size);
  // Puts the new file's bytes on the disk.
  int (*flush)(int fd);
  // Puts the new file in the old one's place.
  int (*rename)(const char* from, const char* to);
  // Puts the folder's new entry on the disk.
  int (*flush_folder)(int fd);
};

// The calls of the operating system.
SystemCalls StandardSystemCalls();

// The table every output file uses; the standard calls unless a test has
// changed an entry.
SystemCalls& SystemCallsInUse();

}  // namespace files
