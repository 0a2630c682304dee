#include "cli/run_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/usage_error.h"
#include "cli/user_text.h"

namespace manning_flow {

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
