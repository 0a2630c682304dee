#include "cli/batch_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/usage_error.h"
#include "cli/user_text.h"

namespace manning_flow {

BatchInput::BatchInput(const std::string& input) : fd_(STDIN_FILENO) {
  if (input == "-") return;
  fd_ = ::open(input.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) {
    throw UsageError{"--csv: cannot open " + QuoteUserText(input) + ": " + std::strerror(errno)};
  }
  name_ = QuoteUserText(input);
  struct stat info {};
  if (::fstat(fd_, &info) == 0) {
    if (S_ISDIR(info.st_mode)) {
      ::close(fd_);
      throw UsageError{"--csv: " + name_ + " is a folder"};
    }
    is_stream_ = !S_ISREG(info.st_mode);
  }
}

BatchInput::~BatchInput() {
  if (fd_ != STDIN_FILENO) ::close(fd_);
}

std::size_t BatchInput::Read(char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t got = ::read(fd_, buffer, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) {
      throw UsageError{"--csv: cannot read " + name_ + ": " + std::strerror(errno)};
    }
  }
}

}  // namespace manning_flow
