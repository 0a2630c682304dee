#include "cli/run_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "cli/usage_error.h"
#include "cli/user_text.h"

namespace manning_flow {
namespace {

std::string ReadAll(int fd, const std::string& name) {
  std::string text;
  std::array<char, 1 << 16> buffer{};
  for (;;) {
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      throw UsageError{"--csv: cannot read " + name + ": " + std::strerror(errno)};
    }
    if (got == 0) return text;
    text.append(buffer.data(), static_cast<std::size_t>(got));
  }
}

}  // namespace

std::string ReadBatchInput(const std::string& input) {
  if (input == "-") return ReadAll(STDIN_FILENO, "standard input");
  const int fd = ::open(input.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    throw UsageError{"--csv: cannot open " + QuoteUserText(input) + ": " + std::strerror(errno)};
  }
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    throw UsageError{"--csv: " + QuoteUserText(input) + " is a folder"};
  }
  try {
    std::string text = ReadAll(fd, QuoteUserText(input));
    ::close(fd);
    return text;
  } catch (...) {
    ::close(fd);
    throw;
  }
}

Destination::Destination(const std::optional<std::string>& output) : fd_(STDOUT_FILENO) {
  if (!output || *output == "-") return;
  fd_ = ::open(output->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd_ < 0) {
    throw UsageError{"--output: cannot open " + QuoteUserText(*output) + ": " +
                     std::strerror(errno)};
  }
  name_ = QuoteUserText(*output);
}

Destination::~Destination() {
  if (fd_ != STDOUT_FILENO) ::close(fd_);
}

}  // namespace manning_flow
