#include "files/system_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace files {
namespace {

int OpenFile(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

}  // namespace

SystemCalls StandardSystemCalls() { return {OpenFile, ::write, ::fsync, std::rename, ::fsync}; }

SystemCalls& SystemCallsInUse() {
  static SystemCalls calls = StandardSystemCalls();
  return calls;
}

}  // namespace files
